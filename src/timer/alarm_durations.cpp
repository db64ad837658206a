/*
 * Keeps the four numbers of the durations file in memory and in step with the file. load reads the
 * file, and if that fails it writes the defaults and reads once more. The setters go through
 * setField, which first takes over the file's values when its stamp differs from stamp_. read and
 * write refresh stamp_ only on success, so a later mismatch means another writer has changed the
 * file.
 */
#include "timer/alarm_durations.h"

#include "common/unreadable_file.h"

#include <cmath>
#include <vector>

namespace vizadivu {
namespace {

std::filesystem::path durationsPath(const std::filesystem::path& folder) {
    return folder / AlarmDurations::kFileName;
}

} // namespace

std::string AlarmDurations::load(const std::filesystem::path& folder, const ClockPort& clock) {
    std::string notice;
    // A notice from this first read is kept even when the retry below succeeds, because read
    // overwrites notice only with a non-empty one.
    if (read(folder, clock, notice)) {
        return notice;
    }
    fields_ = {kDefaultNoticeSeconds, kDefaultCountdownSeconds, 0, 0};
    if (write(folder) && read(folder, clock, notice)) {
        return notice;
    }
    // The defaults are set again so that the result is the defaults, whatever the failed write or
    // read left in fields_.
    fields_ = {kDefaultNoticeSeconds, kDefaultCountdownSeconds, 0, 0};
    return notice;
}

AlarmDurations::Saving AlarmDurations::setNoticeSeconds(const std::filesystem::path& folder,
                                                        double seconds, const ClockPort& clock) {
    return setField(folder, 0, seconds, clock);
}

AlarmDurations::Saving AlarmDurations::setCountdownSeconds(const std::filesystem::path& folder,
                                                           double seconds, const ClockPort& clock) {
    return setField(folder, 1, seconds, clock);
}

AlarmDurations::Saving AlarmDurations::setField(const std::filesystem::path& folder,
                                                std::size_t field, double seconds,
                                                const ClockPort& clock) {
    Saving saving;
    if (FileStamp::of(durationsPath(folder)) != stamp_) {
        // Another copy of the program saved since: its durations are the ones to add to.
        AlarmDurations current;
        if (current.read(folder, clock, saving.notice)) {
            fields_ = current.fields_;
        }
    }
    // Field 0 is the notice duration and field 1 the countdown duration. After a failed write the
    // previous value goes back.
    const double stored = fields_[field];
    fields_[field] = seconds;
    saving.saved = write(folder);
    if (!saving.saved) {
        fields_[field] = stored;
    }
    return saving;
}

bool AlarmDurations::read(const std::filesystem::path& folder, const ClockPort& clock,
                          std::string& notice) {
    const DataFileRead read =
        readDataFile(durationsPath(folder), clock,
                     [this](const std::vector<Record>& records) { return fillFrom(records); });
    if (!read.notice.empty()) {
        notice = read.notice;
    }
    if (read.status == ReadStatus::Ok) {
        stamp_ = FileStamp::of(durationsPath(folder));
    }
    return read.status == ReadStatus::Ok;
}

bool AlarmDurations::fillFrom(const std::vector<Record>& records) {
    // The four numbers may stand on one line or several, as commas and line ends both
    // separate fields; anything after them would be lost by the next save.
    if (fieldCount(records) != fields_.size()) {
        return false;
    }
    std::vector<double> values;
    for (const Record& record : records) {
        for (const Field& field : record) {
            // One field that is not a finite number rejects the whole file. fields_ changes only
            // once all four values are in: 60,30 on one line and 0,0 on the next gives 60, 30, 0,
            // 0.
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

bool AlarmDurations::write(const std::filesystem::path& folder) {
    Record record;
    for (const double value : fields_) {
        record.push_back(Field::number(value));
    }
    if (!writeRecordFile(durationsPath(folder), {record})) {
        return false;
    }
    // The stamp is taken after the write, so this object's own save is not later taken for another
    // copy's.
    stamp_ = FileStamp::of(durationsPath(folder));
    return true;
}

} // namespace vizadivu
