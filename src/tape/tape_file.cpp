#include "tape/tape_file.h"

#include <charconv>
#include <cmath>

namespace vizadivu {
namespace {

// The shortest plain decimal that reads back as value: "1230.5", "0.5", "-20", never an
// exponent. The longest double (a negative denormal) needs fewer than 340 characters.
std::string plainDecimal(double value) {
    if (value == 0) {
        return "0";
    }
    char buffer[400];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
    return std::string(buffer, result.ptr);
}

Field numberField(double value) {
    return Field::raw(plainDecimal(value));
}

// The fields of the file in reading order; blank lines hold none.
std::vector<const Field*> fieldsInOrder(const std::vector<Record>& records) {
    std::vector<const Field*> fields;
    for (const Record& record : records) {
        if (record.size() == 1 && record.front().isEmpty()) {
            continue;
        }
        for (const Field& field : record) {
            fields.push_back(&field);
        }
    }
    return fields;
}

// A finite number, nothing for an empty field; false when the field is something else.
bool readNumber(const Field& field, std::optional<double>& value) {
    if (field.isEmpty()) {
        value.reset();
        return true;
    }
    value = field.asNumber();
    return value && std::isfinite(*value);
}

// Counts and row numbers are whole numbers no larger than the tape's capacity.
bool isRowNumber(double value) {
    return value >= 0 && value <= kTapeFileMaxCount && value == std::floor(value);
}

} // namespace

std::vector<Record> tapeFileRecords(const TapeFileContents& contents) {
    std::vector<Record> records;
    records.reserve(contents.amounts.size() + 1);
    records.push_back({contents.count ? numberField(*contents.count) : Field::empty(),
                       contents.total ? numberField(*contents.total) : Field::empty(),
                       numberField(contents.topRow)});
    for (double amount : contents.amounts) {
        records.push_back({numberField(amount)});
    }
    return records;
}

bool writeTapeFile(const std::filesystem::path& path, const TapeFileContents& contents) {
    return writeRecordFile(path, tapeFileRecords(contents));
}

std::optional<TapeFileContents> parseTapeRecords(const std::vector<Record>& records) {
    const std::vector<const Field*> fields = fieldsInOrder(records);
    if (fields.size() < 3) {
        return std::nullopt;
    }
    std::optional<double> count;
    std::optional<double> total;
    std::optional<double> topRow;
    if (!readNumber(*fields[0], count) || !readNumber(*fields[1], total) ||
        !readNumber(*fields[2], topRow) || (count && !isRowNumber(*count)) ||
        (topRow && !isRowNumber(*topRow))) {
        return std::nullopt;
    }
    TapeFileContents contents;
    if (count) {
        contents.count = static_cast<int>(*count);
    }
    contents.total = total;
    contents.topRow = static_cast<int>(topRow.value_or(1));
    const std::size_t amountCount = static_cast<std::size_t>(contents.count.value_or(0));
    if (fields.size() < 3 + amountCount) {
        return std::nullopt;
    }
    contents.amounts.reserve(amountCount);
    for (std::size_t i = 0; i < amountCount; ++i) {
        std::optional<double> amount;
        if (!readNumber(*fields[3 + i], amount)) {
            return std::nullopt;
        }
        contents.amounts.push_back(amount.value_or(0));
    }
    return contents;
}

std::optional<TapeFileContents> readTapeFile(const std::filesystem::path& path) {
    const RecordFileContents file = readRecordFile(path);
    if (file.status != ReadStatus::Ok) {
        return std::nullopt;
    }
    return parseTapeRecords(file.records);
}

} // namespace vizadivu
