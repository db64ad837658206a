/*
 * Keeps the year-end holiday setting in a file whose only record is the number 1 or 0. The file is
 * read back through the data-file reader with a check that accepts exactly that record.
 */
#include "date/year_end_setting.h"

#include "common/unreadable_file.h"

namespace vizadivu {
namespace {

// The one value of the file, when the records are exactly one 0 or 1.
std::optional<double> storedValue(const std::vector<Record>& records) {
    const std::optional<double> value = onlyNumber(records);
    // An empty optional compares unequal to both numbers, so a missing or non-number record also
    // gives nullopt.
    return value == 0.0 || value == 1.0 ? value : std::nullopt;
}

} // namespace

StoredYearEnd readYearEndSetting(const std::filesystem::path& file, const ClockPort& clock) {
    const DataFileRead read = readDataFile(file, clock, [](const std::vector<Record>& records) {
        return storedValue(records).has_value();
    });
    if (read.status != ReadStatus::Ok) {
        return {false, read.status, read.notice};
    }
    return {*storedValue(read.records) == 1.0, ReadStatus::Ok, {}};
}

bool writeYearEndSetting(const std::filesystem::path& file, bool yearEndOff) {
    return writeRecordFile(file, {{Field::number(yearEndOff ? 1 : 0)}});
}

} // namespace vizadivu
