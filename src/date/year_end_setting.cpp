#include "date/year_end_setting.h"

namespace vizadivu {

StoredYearEnd readYearEndSetting(const std::filesystem::path& file) {
    const RecordFileContents contents = readRecordFile(file);
    if (contents.status != ReadStatus::Ok) {
        return {false, contents.status};
    }
    const std::optional<double> value =
        contents.records.size() == 1 && contents.records.front().size() == 1
            ? contents.records.front().front().asNumber()
            : std::nullopt;
    if (value != 0.0 && value != 1.0) {
        return {false, ReadStatus::Failed};
    }
    return {*value == 1.0, ReadStatus::Ok};
}

bool writeYearEndSetting(const std::filesystem::path& file, bool yearEndOff) {
    return writeRecordFile(file, {{Field::number(yearEndOff ? 1 : 0)}});
}

} // namespace vizadivu
