#include "timer/sound_table.h"

#include "common/record_file.h"
#include "common/unreadable_file.h"

#include <cmath>
#include <stdexcept>
#include <vector>

namespace vizadivu {
namespace {

struct DefaultSource {
    const char* name;
    const char* file; // in the application folder; empty = beep only
};

constexpr std::array<DefaultSource, kSoundEntryCount> kDefaultSources{{
    {"RING1", "RING1.WAV"},
    {"RING2", "RING2.WAV"},
    {"時間", "時間ですよ.WAV"},
    {"ﾍﾞﾙ", "ﾍﾞﾙ.WAV"},
    {"ｻｲﾚﾝ", "ｻｲﾚﾝ.WAV"},
    {"鐘", "鐘.WAV"},
    {"宇宙", "宇宙.WAV"},
    {"汽笛", "汽笛.WAV"},
    {"BP", ""},
    {"BP", ""},
}};

constexpr std::size_t kFieldsPerEntry = 3;

std::size_t slot(int k) {
    if (k < 1 || k > kSoundEntryCount) {
        throw std::out_of_range("sound entry number out of range");
    }
    return static_cast<std::size_t>(k - 1);
}

Field numberField(const std::optional<double>& number) {
    return number ? Field::number(*number) : Field::empty();
}

Field textField(const std::optional<std::string>& text) {
    return text ? Field::text(*text) : Field::empty();
}

// The number field of an entry: empty or a finite number; anything else is corrupt.
bool readNumber(const Field& field, std::optional<double>& number) {
    if (field.isEmpty()) {
        number.reset();
        return true;
    }
    const std::optional<double> value = field.asNumber();
    if (!value || !std::isfinite(*value)) {
        return false;
    }
    number = value;
    return true;
}

std::optional<std::string> readText(const Field& field) {
    if (field.isEmpty()) {
        return std::nullopt;
    }
    return field.text();
}

std::filesystem::path tablePath(const std::filesystem::path& folder) {
    return folder / SoundTable::kFileName;
}

} // namespace

std::string fileNamePart(const std::string& path) {
    const std::size_t separator = path.find_last_of("\\/");
    return separator == std::string::npos ? path : path.substr(separator + 1);
}

bool SoundTable::canStore(const std::string& text) {
    return Field::text(text).isWritable();
}

SoundTable SoundTable::defaults(const std::filesystem::path& folder) {
    SoundTable table;
    for (int k = 1; k <= kSoundEntryCount; ++k) {
        const DefaultSource& source = kDefaultSources[slot(k)];
        std::string file = *source.file ? (folder / source.file).string() : std::string();
        if (!canStore(file)) {
            file.clear(); // a folder with a double quote in its path: the entry beeps
        }
        table.setEntry(k, SoundEntry{k, source.name, file});
    }
    return table;
}

const SoundEntry& SoundTable::entry(int k) const {
    return entries_[slot(k)];
}

void SoundTable::setEntry(int k, SoundEntry entry) {
    entries_[slot(k)] = std::move(entry);
}

SoundTable::Outcome SoundTable::load(const std::filesystem::path& folder, const ClockPort& clock) {
    entries_ = {};
    // Fields beyond the ten entries would be lost by the next save: such a file is read
    // only in part, and is set aside like any other that cannot be read whole.
    const RecordsCheck fill = [this](const std::vector<Record>& records) {
        return fillFrom(records) && fieldCount(records) == kSoundEntryCount * kFieldsPerEntry;
    };
    DataFileRead read = readDataFile(tablePath(folder), clock, fill);
    const std::string notice = read.notice;
    if (read.status == ReadStatus::Failed && !notice.empty()) {
        // The file has been set aside: the table goes on as without a file.
        entries_ = {};
        read.status = ReadStatus::Missing;
    }
    if (read.status == ReadStatus::Missing) {
        SoundTable fallback = defaults(folder);
        if (!fallback.save(folder)) {
            // A folder that cannot take the file still gets working alarms.
            *this = fallback;
            return {true, notice};
        }
        read = readDataFile(tablePath(folder), clock, fill);
    }
    if (read.status == ReadStatus::Ok) {
        stamp_ = FileStamp::of(tablePath(folder));
    }
    return {read.status == ReadStatus::Ok, notice.empty() ? read.notice : notice};
}

SoundTable::Outcome SoundTable::storeEntry(const std::filesystem::path& folder, int k,
                                           SoundEntry entry, const ClockPort& clock) {
    Outcome result{true, {}};
    if (FileStamp::of(tablePath(folder)) != stamp_) {
        SoundTable current;
        const Outcome reread = current.load(folder, clock);
        result.notice = reread.notice;
        if (reread.ok) {
            *this = current;
        }
    }
    const SoundEntry stored = entries_[slot(k)];
    setEntry(k, std::move(entry));
    result.ok = save(folder);
    if (!result.ok) {
        setEntry(k, stored);
    }
    return result;
}

bool SoundTable::fillFrom(const std::vector<Record>& records) {
    // Fields are read one after the other, a line end separating them like a comma.
    std::vector<const Field*> fields;
    for (const Record& record : records) {
        for (const Field& field : record) {
            fields.push_back(&field);
        }
    }
    std::size_t next = 0;
    for (SoundEntry& entry : entries_) {
        if (next >= fields.size() || !readNumber(*fields[next++], entry.number)) {
            return false;
        }
        if (next >= fields.size()) {
            return false;
        }
        entry.name = readText(*fields[next++]);
        if (next >= fields.size()) {
            return false;
        }
        entry.file = readText(*fields[next++]);
    }
    return true;
}

bool SoundTable::save(const std::filesystem::path& folder) {
    std::vector<Record> records;
    for (const SoundEntry& entry : entries_) {
        records.push_back(
            {numberField(entry.number), textField(entry.name), textField(entry.file)});
    }
    if (!writeRecordFile(tablePath(folder), records)) {
        return false;
    }
    stamp_ = FileStamp::of(tablePath(folder));
    return true;
}

} // namespace vizadivu
