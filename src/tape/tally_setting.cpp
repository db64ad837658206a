/*
 * Reads and writes the one-number file that says whether the tax tally panel is shown.
 * readDataFile judges the records with isSwitch. Only a read that succeeds and holds 1 shows the
 * panel; 0, a missing file or any failed read hides it.
 */
#include "tape/tally_setting.h"

#include "common/record_file.h"
#include "common/unreadable_file.h"

namespace vizadivu {
namespace {

bool isSwitch(const std::vector<Record>& records) {
    const std::optional<double> value = onlyNumber(records);
    return value == 0.0 || value == 1.0;
}

} // namespace

StoredTallySetting readTallySetting(const std::filesystem::path& file, const ClockPort& clock) {
    const DataFileRead read = readDataFile(file, clock, isSwitch);
    const bool shown = read.status == ReadStatus::Ok && onlyNumber(read.records) == 1.0;
    return {shown, read.notice};
}

bool writeTallySetting(const std::filesystem::path& file, bool shown) {
    return writeRecordFile(file, {{Field::number(shown ? 1 : 0)}});
}

} // namespace vizadivu
