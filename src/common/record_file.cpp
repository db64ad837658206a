#include "common/record_file.h"

#include "common/atomic_file.h"
#include "common/text_encoding.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace vizadivu {
namespace {

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

std::string trimmed(std::string_view text) {
    std::size_t first = 0;
    std::size_t last = text.size();
    while (first < last && isBlank(text[first])) {
        ++first;
    }
    while (last > first && isBlank(text[last - 1])) {
        --last;
    }
    return std::string(text.substr(first, last - first));
}

// Shortest text that reads back as value; plain decimals for ordinary magnitudes.
std::string shortestDecimal(double value) {
    if (!std::isfinite(value)) {
        value = 0;
    }
    if (value == 0) {
        return "0";
    }
    const double magnitude = std::fabs(value);
    const auto format = (magnitude >= 1e-5 && magnitude < 1e16) ? std::chars_format::fixed
                                                                : std::chars_format::scientific;
    char buffer[400];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, format);
    return std::string(buffer, result.ptr);
}

bool isControl(char c) {
    return static_cast<unsigned char>(c) < 0x20 || c == 0x7F;
}

// Control characters break a record: a line end splits it, the others are not text.
bool hasControlCharacter(std::string_view text) {
    return std::any_of(text.begin(), text.end(), isControl);
}

// The decoded text split at CR LF, CR or LF.
std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find_first_of("\r\n", start);
        if (end == std::string::npos) {
            end = text.size();
        }
        lines.push_back(text.substr(start, end - start));
        start = end + (text.compare(end, 2, "\r\n") == 0 ? 2 : 1);
    }
    return lines;
}

// A line holds no control character but the blanks (tabs) around fields.
bool isReadableLine(const std::string& line) {
    return std::none_of(line.begin(), line.end(), [](char c) { return c != '\t' && isControl(c); });
}

} // namespace

Field Field::number(double value) {
    return Field(Kind::Number, shortestDecimal(value));
}

std::optional<double> Field::asNumber() const {
    if (kind_ != Kind::Number && kind_ != Kind::Raw) {
        return std::nullopt;
    }
    std::string token = trimmed(text_);
    std::size_t start = token.size() > 0 && token[0] == '+' ? 1 : 0;
    double value = 0;
    const char* first = token.data() + start;
    const char* last = token.data() + token.size();
    const auto result = std::from_chars(first, last, value);
    if (token.empty() || result.ec != std::errc() || result.ptr != last) {
        return std::nullopt;
    }
    return value;
}

bool Field::isWritable() const {
    if (hasControlCharacter(text_) || !validUtf8(text_)) {
        return false;
    }
    switch (kind_) {
    case Kind::Text:
        return text_.find('"') == std::string::npos;
    case Kind::Raw:
        return text_.find(',') == std::string::npos && !text_.starts_with('"');
    default:
        return true;
    }
}

std::string Field::written() const {
    switch (kind_) {
    case Kind::Empty:
        return {};
    case Kind::Text:
        return '"' + text_ + '"';
    default:
        return text_;
    }
}

std::optional<double> onlyNumber(const std::vector<Record>& records) {
    if (records.size() != 1 || records.front().size() != 1) {
        return std::nullopt;
    }
    return records.front().front().asNumber();
}

std::size_t fieldCount(const std::vector<Record>& records) {
    std::size_t count = 0;
    for (const Record& record : records) {
        count += record.size();
    }
    return count;
}

Record parseRecordLine(const std::string& line) {
    Record record;
    std::size_t pos = 0;
    while (true) {
        while (pos < line.size() && isBlank(line[pos])) {
            ++pos;
        }
        std::size_t comma;
        if (pos < line.size() && line[pos] == '"') {
            const std::size_t close = line.find('"', pos + 1);
            const std::size_t textEnd = close == std::string::npos ? line.size() : close;
            record.push_back(Field::text(line.substr(pos + 1, textEnd - pos - 1)));
            comma = line.find(',', textEnd);
        } else {
            comma = line.find(',', pos);
            const std::string token = trimmed(std::string_view(line).substr(
                pos, comma == std::string::npos ? std::string::npos : comma - pos));
            record.push_back(token.empty() ? Field::empty() : Field::raw(token));
        }
        if (comma == std::string::npos) {
            return record;
        }
        pos = comma + 1;
    }
}

RecordFileContents readRecordFile(const std::filesystem::path& path) {
    const FileBytes file = readWholeFile(path);
    if (!file.bytes) {
        return {file.error == FileReadError::Missing ? ReadStatus::Missing : ReadStatus::Failed,
                {}};
    }
    const std::optional<std::string> text = decodeFileText(*file.bytes);
    if (!text) {
        return {ReadStatus::Failed, {}};
    }
    RecordFileContents contents{ReadStatus::Ok, {}};
    for (const std::string& line : linesOf(*text)) {
        Record record = parseRecordLine(line);
        // What the writer could not write back is no record either: a tab inside a field.
        if (!isReadableLine(line) || std::any_of(record.begin(), record.end(), [](const Field& f) {
                return hasControlCharacter(f.text());
            })) {
            return {ReadStatus::Failed, {}};
        }
        contents.records.push_back(std::move(record));
    }
    return contents;
}

bool writeRecordFile(const std::filesystem::path& path, const std::vector<Record>& records) {
    std::string text;
    for (const Record& record : records) {
        for (std::size_t i = 0; i < record.size(); ++i) {
            if (!record[i].isWritable()) {
                return false;
            }
            if (i > 0) {
                text += ',';
            }
            text += record[i].written();
        }
        text += "\r\n";
    }
    return writeFileAtomically(path, encodeFileText(text));
}

} // namespace vizadivu
