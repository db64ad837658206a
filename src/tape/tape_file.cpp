/*
 * Converts tape contents to and from the records of a record file. The layout is a head record of
 * count, total and top row, then one record per amount. A tax part follows only when some row is
 * not Standard or the choices differ from their defaults: a quoted marker, the inclusion and
 * rounding numbers, then one rate per row. parseTapeRecords reads the fields in order across
 * record boundaries and refuses the whole file when any part is damaged. reconcileTapeTotal
 * replaces a stored total that does not match the sum of the rows.
 */
#include "tape/tape_file.h"

#include "common/number_pattern.h"
#include "tape/tape_texts.h"

#include <charconv>
#include <cmath>

namespace vizadivu {
namespace {

// The shortest plain decimal that reads back as value: "1230.5", "0.5", "-20", never an
// exponent. The longest double (a negative denormal) needs fewer than 340 characters.
std::string plainDecimal(double value) {
    // Zero is written directly, so -0.0 never writes "-0".
    if (value == 0) {
        return "0";
    }
    char buffer[400];
    // Fixed format with no precision gives the shortest digits that read back exactly. Example:
    // 1230.5 gives "1230.5".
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
        // Records are flattened, so the head fields and the amounts are found by position,
        // wherever the lines break.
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
    // An empty field is valid, and the caller picks the default: no count means no amounts, no top
    // row means 1, and an empty amount means 0.
    if (field.isEmpty()) {
        value.reset();
        return true;
    }
    value = field.asNumber();
    return value && std::isfinite(*value);
}

// Counts and row numbers are whole numbers no larger than the tape's capacity.
bool isRowNumber(double value) {
    // Example: 3 passes, while 2.5 and -1 fail.
    return value >= 0 && value <= kTapeFileMaxCount && value == std::floor(value);
}

constexpr const char* kTaxMarker = "税率別";

bool isPlainTape(const TapeFileContents& contents) {
    for (TaxClass taxClass : contents.classes) {
        if (taxClass != TaxClass::Standard) {
            return false;
        }
    }
    return contents.choices == TaxChoices{};
}

void appendTaxRecords(const TapeFileContents& contents, std::vector<Record>& records) {
    // The choices are written as their enum numbers, which choiceNumber reads back within the
    // ranges 0–1 and 0–2.
    records.push_back({Field::text(kTaxMarker),
                       numberField(static_cast<int>(contents.choices.inclusion)),
                       numberField(static_cast<int>(contents.choices.rounding))});
    // One rate per amount, even when `classes` is shorter (those rows are written as Standard), so
    // readTaxPart finds exactly `rows` rates.
    for (std::size_t row = 0; row < contents.amounts.size(); ++row) {
        const TaxClass taxClass =
            row < contents.classes.size() ? contents.classes[row] : TaxClass::Standard;
        records.push_back({numberField(taxRatePercent(taxClass))});
    }
}

// A field holding a whole number from 0 to `largest`.
std::optional<int> choiceNumber(const Field& field, int largest) {
    const std::optional<double> value = field.asNumber();
    // Example with a largest of 2: 2 gives 2, while 2.5 or 3 gives nothing.
    if (!value || *value < 0 || *value > largest || *value != std::floor(*value)) {
        return std::nullopt;
    }
    return static_cast<int>(*value);
}

// The tax part that follows the amounts, when there is one. False when it is there but
// damaged: the tape would open with classes that are not the ones saved.
bool readTaxPart(const std::vector<const Field*>& fields, std::size_t start,
                 TapeFileContents& contents) {
    // Without a quoted marker, the file has no tax part. Any fields after the amounts are then
    // ignored.
    if (fields.size() <= start || !fields[start]->isQuoted() ||
        fields[start]->text() != kTaxMarker) {
        return true;
    }
    const std::size_t rows = contents.amounts.size();
    // The part needs the marker, two choices and one rate per row. With 4 amounts, that means at
    // least start + 7 fields.
    if (fields.size() < start + 3 + rows) {
        return false;
    }
    const std::optional<int> inclusion = choiceNumber(*fields[start + 1], 1);
    const std::optional<int> rounding = choiceNumber(*fields[start + 2], 2);
    if (!inclusion || !rounding) {
        return false;
    }
    contents.choices = {static_cast<TaxInclusion>(*inclusion), static_cast<TaxRounding>(*rounding)};
    for (std::size_t row = 0; row < rows; ++row) {
        const std::optional<double> rate = fields[start + 3 + row]->asNumber();
        const std::optional<TaxClass> taxClass = rate ? taxClassOfRate(*rate) : std::nullopt;
        if (!taxClass) {
            return false;
        }
        contents.classes.push_back(*taxClass);
    }
    // A part that holds only Standard rows and default choices is dropped, so the contents equal
    // those of a file written without one.
    if (isPlainTape(contents)) {
        contents.classes.clear();
    }
    return true;
}

} // namespace

std::vector<Record> tapeFileRecords(const TapeFileContents& contents) {
    std::vector<Record> records;
    records.reserve(contents.amounts.size() + 1);
    // An absent count or total is written as an empty field; the top row is always a number.
    records.push_back({contents.count ? numberField(*contents.count) : Field::empty(),
                       contents.total ? numberField(*contents.total) : Field::empty(),
                       numberField(contents.topRow)});
    for (double amount : contents.amounts) {
        records.push_back({numberField(amount)});
    }
    if (!isPlainTape(contents)) {
        appendTaxRecords(contents, records);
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
    // The count and top row must be row numbers; the total only needs to be finite.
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
    // Example: with a count of 2, fields 3 and 4 are amounts and a tax part would start at field
    // 5.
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
    if (!readTaxPart(fields, 3 + amountCount, contents)) {
        return std::nullopt;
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

// Formatted texts are compared rather than doubles, so a difference finer than the display pattern
// does not count. With no total stored but rows present, the message shows "なし". A stored total
// with no rows is replaced by 0.
std::string reconcileTapeTotal(TapeFileContents& contents) {
    double sum = 0;
    for (double amount : contents.amounts) {
        sum += amount;
    }
    if (!contents.total && contents.amounts.empty()) {
        return {};
    }
    const std::string shownSum = formatNumber(sum, kTapeLiveViewPattern);
    const std::string stored =
        contents.total ? formatNumber(*contents.total, kTapeLiveViewPattern) : std::string("なし");
    if (contents.total && stored == shownSum) {
        return {};
    }
    // The sum replaces the total before the message is returned, so the caller shows the row sum.
    contents.total = sum;
    return "ファイルの合計 " + stored + " が各行の合計 " + shownSum +
           " と合わないため、各行の合計を表示します！";
}

} // namespace vizadivu
