#pragma once

#include <array>
#include <filesystem>
#include <optional>
#include <string>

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

    // The defaults: eight WAV files in folder and two beep-only entries.
    static SoundTable defaults(const std::filesystem::path& folder);

    // Whether a name or path survives the file unchanged: the file has no escape for a
    // double quote, and holds only what Shift_JIS can spell.
    static bool canStore(const std::string& text);

    // Entry k, 1 to 10.
    const SoundEntry& entry(int k) const;
    void setEntry(int k, SoundEntry entry);

    // Fills the table anew from the file in folder; a missing file is first created with
    // the defaults. False when the file could not be read: the entries read so far keep
    // their values and the others stay empty.
    bool load(const std::filesystem::path& folder);
    // Writes entries 1 to 10, one line each. False when the file could not be written
    // (the previous file is then untouched).
    bool save(const std::filesystem::path& folder) const;

    bool operator==(const SoundTable&) const = default;

  private:
    std::array<SoundEntry, kSoundEntryCount> entries_;
};

} // namespace vizadivu
