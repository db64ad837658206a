#include "common/pasted_number.h"

#include <charconv>
#include <vector>

namespace vizadivu {
namespace {

constexpr const char* kNoNumber = "数がありません！";
constexpr const char* kUnreadableBytes = "文字として読めないバイトがあります！";
constexpr const char* kSeveralNumbers = "数が2つ以上あります！";
constexpr const char* kSeveralPoints = "小数点が2つ以上あります！";
constexpr const char* kMisplacedComma = "桁区切りのカンマの位置が正しくありません！";
constexpr const char* kTooManyDigits = "桁数が多すぎます！";
constexpr const char* kSeveralSigns = "符号が2つ以上あります！";
constexpr const char* kMisplacedSign = "符号は数の前に付けてください！";
constexpr const char* kSeveralCurrencies = "通貨記号が2つ以上あります！";
constexpr const char* kMisplacedParenthesis = "かっこの位置が正しくありません！";

// What one character of a pasted text is to the reading.
enum class Kind {
    Invisible,
    Blank,
    Digit,
    Point,
    Comma,
    Minus,
    Plus,
    Currency,
    Open,
    Close,
    Other
};

struct Character {
    Kind kind = Kind::Other;
    // The ASCII digit for a digit; the UTF-8 bytes for anything else.
    std::string text;
    // The UTF-8 bytes as they stand in the text.
    std::string_view source;
};

// Zero-width spaces and joiners, direction marks and embeddings, the word joiner, the
// byte-order mark and the soft hyphen: they come along with text copied from web pages and
// mails and are never meant as part of a number.
bool isFormatCharacter(char32_t c) {
    return (c >= U'\u200B' && c <= U'\u200F') || (c >= U'\u202A' && c <= U'\u202E') ||
           (c >= U'\u2060' && c <= U'\u2064') || (c >= U'\u2066' && c <= U'\u2069') ||
           c == U'\uFEFF' || c == U'\u061C' || c == U'\u00AD';
}

Kind kindOf(char32_t c) {
    if (isFormatCharacter(c)) {
        return Kind::Invisible;
    }
    switch (c) {
    case U' ':
    case U'\t':
    case U'\r':
    case U'\n':
    case U'\u3000':
        return Kind::Blank;
    case U'.':
    case U'．':
        return Kind::Point;
    case U',':
    case U'，':
        return Kind::Comma;
    case U'-':
    case U'−':
    case U'－':
    case U'▲':
    case U'△':
        return Kind::Minus;
    case U'+':
    case U'＋':
        return Kind::Plus;
    case U'¥':
    case U'￥':
    case U'円':
    case U'$':
        return Kind::Currency;
    case U'(':
    case U'（':
        return Kind::Open;
    case U')':
    case U'）':
        return Kind::Close;
    default:
        break;
    }
    const bool ascii = c >= U'0' && c <= U'9';
    const bool fullWidth = c >= U'０' && c <= U'９';
    return ascii || fullWidth ? Kind::Digit : Kind::Other;
}

// Length of the UTF-8 sequence that starts with byte b; 0 when b cannot start one.
std::size_t sequenceLength(unsigned char b) {
    if (b < 0x80) {
        return 1;
    }
    if (b >= 0xC2 && b <= 0xDF) {
        return 2;
    }
    if (b >= 0xE0 && b <= 0xEF) {
        return 3;
    }
    if (b >= 0xF0 && b <= 0xF4) {
        return 4;
    }
    return 0;
}

// The characters of text; nothing when it is not valid UTF-8.
std::optional<std::vector<Character>> characters(std::string_view text) {
    std::vector<Character> result;
    std::size_t pos = 0;
    while (pos < text.size()) {
        const auto lead = static_cast<unsigned char>(text[pos]);
        const std::size_t length = sequenceLength(lead);
        if (length == 0 || pos + length > text.size()) {
            return std::nullopt;
        }
        char32_t c = length == 1 ? lead : lead & (0x7F >> length);
        for (std::size_t i = 1; i < length; ++i) {
            const auto next = static_cast<unsigned char>(text[pos + i]);
            if ((next & 0xC0) != 0x80) {
                return std::nullopt;
            }
            c = (c << 6) | (next & 0x3F);
        }
        Character character{kindOf(c), std::string(text.substr(pos, length)),
                            text.substr(pos, length)};
        if (character.kind == Kind::Digit) {
            character.text =
                std::string(1, static_cast<char>('0' + (c >= U'０' ? c - U'０' : c - U'0')));
        }
        result.push_back(std::move(character));
        pos += length;
    }
    return result;
}

// The parts of a text: each mark on its own, each run of digits, points and commas as one
// body ("1,234.5"); blanks only separate parts.
struct Part {
    Kind kind;
    std::string body;
};

std::vector<Part> partsOf(const std::vector<Character>& text) {
    std::vector<Part> parts;
    bool inBody = false;
    for (const Character& c : text) {
        const bool bodyCharacter =
            c.kind == Kind::Digit || c.kind == Kind::Point || c.kind == Kind::Comma;
        if (bodyCharacter && !inBody) {
            parts.push_back({Kind::Digit, ""});
        }
        if (bodyCharacter) {
            parts.back().body += c.kind == Kind::Digit ? c.text : c.kind == Kind::Point ? "." : ",";
        } else if (c.kind == Kind::Invisible) {
            continue;
        } else if (c.kind != Kind::Blank) {
            parts.push_back({c.kind, ""});
        }
        inBody = bodyCharacter;
    }
    return parts;
}

struct Reading {
    std::string refusal;
    std::string body;
    bool negative = false;
};

Reading refused(const char* reason) {
    Reading reading;
    reading.refusal = reason;
    return reading;
}

// Sign, currency and parentheses around the one body; the body itself is left unread.
Reading readMarks(std::vector<Part> parts) {
    Reading reading;
    if (!parts.empty() && parts.front().kind == Kind::Open) {
        if (parts.back().kind != Kind::Close) {
            return refused(kMisplacedParenthesis);
        }
        parts.erase(parts.begin());
        parts.pop_back();
        reading.negative = true;
    }
    int signs = reading.negative ? 1 : 0;
    int currencies = 0;
    int bodies = 0;
    for (const Part& part : parts) {
        switch (part.kind) {
        case Kind::Digit:
            ++bodies;
            reading.body = part.body;
            break;
        case Kind::Minus:
        case Kind::Plus:
            if (bodies > 0) {
                return refused(kMisplacedSign);
            }
            ++signs;
            reading.negative = reading.negative || part.kind == Kind::Minus;
            break;
        case Kind::Currency:
            ++currencies;
            break;
        default:
            return refused(kMisplacedParenthesis);
        }
    }
    if (bodies == 0) {
        return refused(kNoNumber);
    }
    if (bodies > 1) {
        return refused(kSeveralNumbers);
    }
    if (signs > 1) {
        return refused(kSeveralSigns);
    }
    if (currencies > 1) {
        return refused(kSeveralCurrencies);
    }
    return reading;
}

// True when the integer digits are grouped by commas as "1,234,567", or not at all.
bool groupedCorrectly(std::string_view integer) {
    std::size_t group = 0;
    bool grouped = false;
    for (char c : integer) {
        if (c != ',') {
            ++group;
            continue;
        }
        if (group == 0 || group > 3 || (grouped && group != 3)) {
            return false;
        }
        grouped = true;
        group = 0;
    }
    return !grouped || group == 3;
}

// The body as the digits and point one types for it: no grouping, no zeros that do not
// count, "0" before a point that nothing precedes. Empty with a refusal when unreadable.
std::size_t digitCount(const std::string& digits, DigitLimit::Counted counted) {
    if (counted == DigitLimit::Counted::Places) {
        return digits.size();
    }
    std::size_t count = 0;
    bool counting = false;
    for (char c : digits) {
        counting = counting || (c != '0' && c != '.');
        count += counting && c != '.' ? 1 : 0;
    }
    return count;
}

std::string typedForm(const std::string& body, DigitLimit limit, std::string& refusal) {
    const std::size_t point = body.find('.');
    if (point != std::string::npos && body.find('.', point + 1) != std::string::npos) {
        refusal = kSeveralPoints;
        return {};
    }
    const std::string_view integer = std::string_view(body).substr(0, point);
    const std::string_view fraction =
        point == std::string::npos ? std::string_view() : std::string_view(body).substr(point + 1);
    if (fraction.find(',') != std::string_view::npos || !groupedCorrectly(integer)) {
        refusal = kMisplacedComma;
        return {};
    }
    if (integer.empty() && fraction.empty()) {
        refusal = kNoNumber;
        return {};
    }
    std::string digits;
    for (char c : integer) {
        if (c != ',' && (c != '0' || !digits.empty())) {
            digits += c;
        }
    }
    if (digits.empty()) {
        digits = "0";
    }
    const std::size_t lastCounting = fraction.find_last_not_of('0');
    if (lastCounting != std::string_view::npos) {
        digits += '.';
        digits += fraction.substr(0, lastCounting + 1);
    }
    if (digitCount(digits, limit.counted) > limit.most) {
        refusal = kTooManyDigits;
        return {};
    }
    return digits;
}

} // namespace

std::string withoutFormatCharacters(std::string_view text) {
    const auto chars = characters(text);
    if (!chars) {
        return std::string(text);
    }
    std::string kept;
    for (const Character& c : *chars) {
        if (c.kind != Kind::Invisible) {
            kept += c.source;
        }
    }
    return kept;
}

PastedNumber readPastedNumber(std::string_view text, DigitLimit limit) {
    const auto chars = characters(text);
    if (!chars) {
        return {std::nullopt, kUnreadableBytes};
    }
    for (const Character& c : *chars) {
        if (c.kind == Kind::Other) {
            const bool printable =
                c.text.size() > 1 || static_cast<unsigned char>(c.text[0]) >= 0x20;
            return {std::nullopt, printable ? "「" + c.text + "」は数に使えません！"
                                            : std::string("数に使えない制御文字があります！")};
        }
    }
    Reading reading = readMarks(partsOf(*chars));
    if (!reading.refusal.empty()) {
        return {std::nullopt, reading.refusal};
    }
    std::string refusal;
    const std::string digits = typedForm(reading.body, limit, refusal);
    if (digits.empty()) {
        return {std::nullopt, refusal};
    }
    double value = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), value);
    return {reading.negative && value != 0 ? -value : value, {}};
}

} // namespace vizadivu
