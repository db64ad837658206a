#pragma once

#include <array>
#include <filesystem>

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

    // Reads the file in folder. Any failure (missing, unreadable, short or malformed)
    // rewrites it with 60, 30, 0, 0 and reads it again; if even that fails the defaults
    // are used, so loading always ends with usable values.
    void load(const std::filesystem::path& folder);
    // Store one duration and write all four fields. False when the file could not be
    // written (the value is kept for this run).
    bool setNoticeSeconds(const std::filesystem::path& folder, double seconds);
    bool setCountdownSeconds(const std::filesystem::path& folder, double seconds);

  private:
    bool read(const std::filesystem::path& folder);
    bool write(const std::filesystem::path& folder) const;

    std::array<double, 4> fields_{kDefaultNoticeSeconds, kDefaultCountdownSeconds, 0, 0};
};

} // namespace vizadivu
