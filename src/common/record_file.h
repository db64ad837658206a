#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace vizadivu {

// One comma-separated field of a data file: empty, a number (unquoted) or a text (quoted).
class Field {
  public:
    static Field empty() { return Field(Kind::Empty, {}); }
    static Field number(double value);
    static Field text(std::string utf8) { return Field(Kind::Text, std::move(utf8)); }
    // A field as read from a file: quoted fields are texts, blank ones empty, others raw.
    static Field raw(std::string token) { return Field(Kind::Raw, std::move(token)); }

    bool isEmpty() const { return kind_ == Kind::Empty; }
    bool isQuoted() const { return kind_ == Kind::Text; }
    // The field's text (UTF-8): a quoted text without its quotes, a number as written.
    const std::string& text() const { return text_; }
    // The field as a number when the whole field is one (blanks around it allowed);
    // nothing for empty fields, texts and anything else.
    std::optional<double> asNumber() const;
    // Whether the field can stand in a record and read back the same: UTF-8 text without
    // a control character (a line break would split the record), no double quote inside a
    // text, no comma in a number.
    bool isWritable() const;
    // The field as it is written in a file (UTF-8, before encoding).
    std::string written() const;

    bool operator==(const Field&) const = default;

  private:
    enum class Kind { Empty, Number, Text, Raw };
    Field(Kind kind, std::string text) : kind_(kind), text_(std::move(text)) {}
    Kind kind_;
    std::string text_;
};

using Record = std::vector<Field>;

enum class ReadStatus { Ok, Missing, Failed };

struct RecordFileContents {
    ReadStatus status = ReadStatus::Failed;
    std::vector<Record> records;
};

// Reads a file of records, one per line, as a person's editor may have left it: Shift_JIS
// or UTF-8 (with or without a byte-order mark), lines ended by CR LF, LF or CR. A missing
// file is reported apart from other failures; bytes of neither encoding and control
// characters other than tabs are failures.
RecordFileContents readRecordFile(const std::filesystem::path& path);

// Writes records with CR LF after each, atomically, in Shift_JIS (in UTF-8 after a
// byte-order mark when Shift_JIS cannot hold the text). False when it failed or a field is
// not writable; the previous file, if any, is then left untouched.
bool writeRecordFile(const std::filesystem::path& path, const std::vector<Record>& records);

// The number of a file that holds one setting: exactly one record of one number field.
std::optional<double> onlyNumber(const std::vector<Record>& records);

// The fields of all records together, for files whose fields may stand on any lines: a
// file with more fields than its owner reads is one it understands only in part.
std::size_t fieldCount(const std::vector<Record>& records);

// Splits one line into fields the way the reader does (exposed for testing and for files
// that mix record lines with other content).
Record parseRecordLine(const std::string& utf8Line);

} // namespace vizadivu
