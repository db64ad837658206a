#pragma once

#include "common/ports/clock_port.h"
#include "common/record_file.h"

#include <array>
#include <filesystem>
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
    // a file that is there but unreadable (short, malformed) is first set aside, and the
    // returned notice tells the user so. If even that fails the defaults are used, so
    // loading always ends with usable values.
    std::string load(const std::filesystem::path& folder, const ClockPort& clock);
    // Store one duration and write all four fields. False when the file could not be
    // written: the duration then stays what the file holds.
    bool setNoticeSeconds(const std::filesystem::path& folder, double seconds);
    bool setCountdownSeconds(const std::filesystem::path& folder, double seconds);

  private:
    bool read(const std::filesystem::path& folder, const ClockPort& clock, std::string& notice);
    bool fillFrom(const std::vector<Record>& records);
    bool setField(const std::filesystem::path& folder, std::size_t field, double seconds);
    bool write(const std::filesystem::path& folder) const;

    std::array<double, 4> fields_{kDefaultNoticeSeconds, kDefaultCountdownSeconds, 0, 0};
};

} // namespace vizadivu
