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

inline constexpr int kSoundEntryCount = 10;

// One sound source. A field that has never been given a value is nothing; it is written
// to the file as an empty field and reads back as nothing.
struct SoundEntry {
    std::optional<double> number;
    std::optional<std::string> name;
    std::optional<std::string> file; // full path of a WAV file; empty = beep only

    std::string nameText() const { return name.value_or(std::string()); }
    bool hasFile() const { return file.has_value() && !file->empty(); }
    bool operator==(const SoundEntry&) const = default;
};

// The text after the last path separator of a file ("\" of files made on Windows, or
// "/"); the whole text when there is none.
std::string fileNamePart(const std::string& path);

// The ten sound sources of the notice alarms, entries 1 to 10, and their file
// ONGENDATA.DAT in the application folder.
class SoundTable {
  public:
    static constexpr const char* kFileName = "ONGENDATA.DAT";

    // The defaults: eight WAV files in folder and two beep-only entries (all ten beep-only
    // when the folder's path cannot be stored).
    static SoundTable defaults(const std::filesystem::path& folder);

    // Whether a name or path survives the file unchanged: the file has no escape for a
    // double quote, and a line break or other control character would spoil its record.
    // (Text that Shift_JIS cannot spell is stored, the file then being written in UTF-8.)
    static bool canStore(const std::string& text);

    // Entry k, 1 to 10.
    const SoundEntry& entry(int k) const;
    void setEntry(int k, SoundEntry entry);

    struct Outcome {
        bool ok = false;
        std::string notice; // for the user when an unreadable file was set aside
    };

    // Fills the table anew from the file in folder; a missing file is first created with
    // the defaults. A file that cannot be read whole (also one with more than the ten
    // entries) is set aside, so that no save replaces it unseen, and the table then goes on
    // exactly as without a file; the notice tells the user. Not ok only when such a file
    // could not even be set aside: the entries read before the damage keep their values,
    // the others stay empty.
    Outcome load(const std::filesystem::path& folder, const ClockPort& clock);
    // Writes entries 1 to 10, one line each. False when the file could not be written
    // (the previous file is then untouched).
    bool save(const std::filesystem::path& folder);

    // Sets entry k and saves the table. When another copy of the program changed the file
    // since this table read or wrote it, the file's entries are taken first, so that only
    // this entry is added to them. When the save fails, entry k keeps what the file holds.
    Outcome storeEntry(const std::filesystem::path& folder, int k, SoundEntry entry,
                       const ClockPort& clock);

    // Tables are equal when their entries are.
    bool operator==(const SoundTable& other) const { return entries_ == other.entries_; }

  private:
    // Takes the entries from the file's records; false at the first field that does not fit.
    bool fillFrom(const std::vector<Record>& records);

    std::array<SoundEntry, kSoundEntryCount> entries_;
    // The file as this table last read or wrote it.
    std::optional<FileStamp> stamp_;
};

} // namespace vizadivu
