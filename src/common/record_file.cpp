#include "common/record_file.h"

#include "common/atomic_file.h"
#include "common/text_encoding.h"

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
    const std::string text = decodeFileText(*file.bytes);
    RecordFileContents contents{ReadStatus::Ok, {}};
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) {
            end = text.size();
        }
        std::string line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        contents.records.push_back(parseRecordLine(line));
        start = end + 1;
    }
    return contents;
}

bool writeRecordFile(const std::filesystem::path& path, const std::vector<Record>& records) {
    std::string text;
    for (const Record& record : records) {
        for (std::size_t i = 0; i < record.size(); ++i) {
            if (i > 0) {
                text += ',';
            }
            text += record[i].written();
        }
        text += "\r\n";
    }
    return writeFileAtomically(path, utf8ToShiftJis(text));
}

} // namespace vizadivu
