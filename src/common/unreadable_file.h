#pragma once

#include "common/ports/clock_port.h"
#include "common/record_file.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace vizadivu {

// A data file of the program that exists but cannot be read is never overwritten unseen.
//
// "Cannot be read" covers a failed read (no permission, not a regular file, bytes that are
// neither Shift_JIS nor UTF-8) as well as content its owner does not accept (a field that
// is not a number, a value out of range, too few fields). As soon as a read finds a file so,
// its owner sets it aside: the file is renamed to NAME.unreadable-YYYYMMDD-HHMMSS in its own
// folder (local time from the clock port, "-2", "-3" … added when that name is taken) and the
// returned notice, in Japanese, is shown to the user. The owner then applies its fallback as
// for a missing file; the next read finds the file missing and a save creates it anew, so
// the notice comes once and the original stays beside the new file.
//
// Every data file goes through readDataFile:
//
//     const DataFileRead read = readDataFile(path, clock, [&](const std::vector<Record>& records) {
//         return parseMine(records); // true when the records are a good file
//     });
//     if (!read.notice.empty()) {
//         messages.show(title, read.notice, MessageIcon::Warning);
//     }
//     if (read.status != ReadStatus::Ok) { ... defaults ... }
//
// A file that cannot be moved (a directory in its place, a folder without write permission)
// stays where it is, without a notice: every save over it fails too, and says so.

struct SetAside {
    std::optional<std::filesystem::path> keptAs; // nothing when the file could not be moved
    std::string notice; // for the user when it was moved (ends in "！"), else empty
};

// Moves an unreadable file aside as described above.
SetAside setAsideUnreadable(const std::filesystem::path& file, const ClockPort& clock);

// The name a file set aside at `now` gets, before any "-2" for a taken name:
// DATT.DAT → DATT.DAT.unreadable-20261213-093005.
std::filesystem::path unreadableName(const std::filesystem::path& file, const LocalDateTime& now);

struct DataFileRead {
    // Ok: the file was read and accepted. Missing: there is no file. Failed: it could not be
    // read or was refused, and has been set aside (notice tells the user so).
    ReadStatus status = ReadStatus::Failed;
    // The records read; when the owner refused them they are still here, for an owner that
    // keeps what it can (the file is set aside all the same).
    std::vector<Record> records;
    std::string notice;
};

using RecordsCheck = std::function<bool(const std::vector<Record>&)>;

// Reads a data file of the program with readRecordFile; a file that fails to read or whose
// records `accepts` refuses is set aside.
DataFileRead readDataFile(const std::filesystem::path& file, const ClockPort& clock,
                          const RecordsCheck& accepts);

} // namespace vizadivu
