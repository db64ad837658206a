#pragma once

#include "common/file_stamp.h"
#include "common/ports/clock_port.h"
#include "common/record_file.h"

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace vizadivu {

// How long the alarms ring, in seconds, and the file TONESPAN.DAT in the application
// folder: notice-alarm duration, countdown duration and two reserved numbers that are
// only carried along.
class AlarmDurations {
  public:
    static constexpr const char* kFileName = "TONESPAN.DAT";
    static constexpr double kDefaultNoticeSeconds = 60;
    static constexpr double kDefaultCountdownSeconds = 30;

    double noticeSeconds() const { return fields_[0]; }
    double countdownSeconds() const { return fields_[1]; }
    const std::array<double, 4>& fields() const { return fields_; }

    // Reads the file in folder. A missing file is written with 60, 30, 0, 0 and read again;
    // a file that is there but unreadable (short, malformed, or with more than the four
    // numbers) is first set aside, and the returned notice tells the user so. If even that
    // fails the defaults are used, so loading always ends with usable values.
    std::string load(const std::filesystem::path& folder, const ClockPort& clock);

    struct Saving {
        bool saved = false;
        std::string notice; // for the user when an unreadable file was set aside
    };
    // Store one duration and write all four fields. When another copy of the program saved
    // the file since these durations read or wrote it, its values are taken first, so that
    // only this duration is added to them. When the file could not be written the duration
    // stays what the file holds.
    Saving setNoticeSeconds(const std::filesystem::path& folder, double seconds,
                            const ClockPort& clock);
    Saving setCountdownSeconds(const std::filesystem::path& folder, double seconds,
                               const ClockPort& clock);

  private:
    bool read(const std::filesystem::path& folder, const ClockPort& clock, std::string& notice);
    bool fillFrom(const std::vector<Record>& records);
    Saving setField(const std::filesystem::path& folder, std::size_t field, double seconds,
                    const ClockPort& clock);
    bool write(const std::filesystem::path& folder);

    std::array<double, 4> fields_{kDefaultNoticeSeconds, kDefaultCountdownSeconds, 0, 0};
    // The file as these durations last read or wrote it.
    std::optional<FileStamp> stamp_;
};

} // namespace vizadivu
