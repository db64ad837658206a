#include "timer/alarm_durations.h"

#include "common/record_file.h"

#include <cmath>
#include <vector>

namespace vizadivu {
namespace {

std::filesystem::path durationsPath(const std::filesystem::path& folder) {
    return folder / AlarmDurations::kFileName;
}

} // namespace

void AlarmDurations::load(const std::filesystem::path& folder) {
    if (read(folder)) {
        return;
    }
    fields_ = {kDefaultNoticeSeconds, kDefaultCountdownSeconds, 0, 0};
    if (write(folder) && read(folder)) {
        return;
    }
    fields_ = {kDefaultNoticeSeconds, kDefaultCountdownSeconds, 0, 0};
}

bool AlarmDurations::setNoticeSeconds(const std::filesystem::path& folder, double seconds) {
    fields_[0] = seconds;
    return write(folder);
}

bool AlarmDurations::setCountdownSeconds(const std::filesystem::path& folder, double seconds) {
    fields_[1] = seconds;
    return write(folder);
}

bool AlarmDurations::read(const std::filesystem::path& folder) {
    const RecordFileContents contents = readRecordFile(durationsPath(folder));
    if (contents.status != ReadStatus::Ok) {
        return false;
    }
    // The four numbers may stand on one line or several, as commas and line ends both
    // separate fields.
    std::vector<double> values;
    for (const Record& record : contents.records) {
        for (const Field& field : record) {
            const std::optional<double> value = field.asNumber();
            if (!value || !std::isfinite(*value)) {
                return false;
            }
            values.push_back(*value);
            if (values.size() == fields_.size()) {
                std::copy(values.begin(), values.end(), fields_.begin());
                return true;
            }
        }
    }
    return false;
}

bool AlarmDurations::write(const std::filesystem::path& folder) const {
    Record record;
    for (const double value : fields_) {
        record.push_back(Field::number(value));
    }
    return writeRecordFile(durationsPath(folder), {record});
}

} // namespace vizadivu
