// Drives the desk calculator with any key sequence: bytes become keys, selector moves and
// window activations. After every step the display must stay a number the window can
// show: no "nan" or "inf", nothing wider than the display, and only the characters of a
// number, of the overflow form or of the error text; and every figure the roll gets is such
// a number with a mark.
#include "calc/desk_display.h"
#include "calc/desk_engine.h"

#include <cctype>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

using vizadivu::DeskEngine;
using vizadivu::DeskKey;

constexpr int kKeyCount = static_cast<int>(DeskKey::Margin) + 1;
constexpr int kStepCount = kKeyCount + 7 + 2 + 1;
constexpr std::size_t kMaxIntegerDigits = 13;

[[noreturn]] void fail(const std::string& what, const std::string& display) {
    std::fprintf(stderr, "desk display fault: %s: \"%s\"\n", what.c_str(), display.c_str());
    std::abort();
}

bool isNumberText(const std::string& text) {
    std::size_t i = text.starts_with('-') ? 1 : 0;
    std::size_t integerDigits = 0;
    while (i < text.size() &&
           (std::isdigit(static_cast<unsigned char>(text[i])) || text[i] == ',')) {
        integerDigits += text[i] != ',';
        ++i;
    }
    if (integerDigits == 0 || integerDigits > kMaxIntegerDigits) {
        return false;
    }
    if (i < text.size() && text[i] == 'E') {
        return i + 1 == text.size();
    }
    if (i == text.size() || text[i] != '.') {
        return false;
    }
    return text.find_first_not_of("0123456789", i + 1) == std::string::npos;
}

void checkDisplay(const std::string& display) {
    if (display.size() > vizadivu::kDisplayWidth) {
        fail("wider than the display", display);
    }
    if (display != "ERROR!      0." && !isNumberText(display)) {
        fail("not a number", display);
    }
}

void step(DeskEngine& engine, std::uint8_t byte) {
    if (byte >= 128) {
        // Long digit runs reach the overflow limits quickly.
        engine.press(vizadivu::digitKey(byte % 10));
        return;
    }
    const int action = byte % kStepCount;
    if (action < kKeyCount) {
        engine.press(static_cast<DeskKey>(action));
    } else if (action < kKeyCount + 7) {
        engine.setDecimalPlacesPosition(action - kKeyCount);
    } else if (action < kKeyCount + 9) {
        engine.setRoundingPosition(action - kKeyCount - 7);
    } else {
        engine.becomeActive();
    }
}

void checkFigures(const std::vector<vizadivu::DeskFigure>& figures) {
    for (const vizadivu::DeskFigure& figure : figures) {
        if (figure.kind == vizadivu::DeskFigure::Kind::Divider) {
            continue;
        }
        // The roll writes a number without its trailing point.
        std::string number = figure.number;
        if (number.find('.') == std::string::npos && !number.ends_with('E')) {
            number += '.';
        }
        if (figure.mark.empty() || !isNumberText(number)) {
            fail("not a roll figure", figure.number + ' ' + figure.mark);
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    vizadivu::DeskSharedState shared;
    DeskEngine engine(shared);
    engine.startUp();
    engine.becomeActive();
    for (std::size_t i = 0; i < size; ++i) {
        step(engine, data[i]);
        checkDisplay(engine.display().display);
        checkFigures(engine.figures());
    }
    return 0;
}
