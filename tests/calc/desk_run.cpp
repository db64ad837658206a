/*
 * Turns each blank-separated word of a DeskRun key line into engine calls. Key names and digit
 * strings become presses, which are what add figures to the roll. Selector and rate words instead
 * set the engine or the shared state directly, so they put nothing on the roll. rollLines reads
 * the roll back as shown text.
 */
#include "calc/desk_run.h"

#include "calc/tax_rate.h"

#include <map>
#include <stdexcept>

namespace vizadivu {

void DeskRun::step(const std::string& word) {
    static const std::map<std::string, DeskKey> kNamed = {
        {"+", DeskKey::Plus},           {"-", DeskKey::Minus},
        {"*", DeskKey::Times},          {"/", DeskKey::Divide},
        {"=", DeskKey::Equals},         {"%", DeskKey::Percent},
        {"sqrt", DeskKey::Root},        {"neg", DeskKey::ChangeSign},
        {"back", DeskKey::DeleteLast},  {"CE", DeskKey::ClearEntry},
        {"C", DeskKey::Clear},          {"CA", DeskKey::ClearAll},
        {"M+", DeskKey::MemoryPlus},    {"M-", DeskKey::MemoryMinus},
        {"RM", DeskKey::RecallMemory},  {"CM", DeskKey::ClearMemory},
        {"GT", DeskKey::GrandTotal},    {"tax+", DeskKey::TaxIncluded},
        {"tax-", DeskKey::TaxExcluded}, {"cost", DeskKey::Cost},
        {"sell", DeskKey::Sell},        {"margin", DeskKey::Margin},
    };
    // Positions run opposite to places: "F" is position 0, and 5 places down to 0 places are
    // positions 1 to 6.
    static const std::map<std::string, int> kPlaces = {
        {"places=F", 0}, {"places=5", 1}, {"places=4", 2}, {"places=3", 3},
        {"places=2", 4}, {"places=1", 5}, {"places=0", 6},
    };
    if (const auto named = kNamed.find(word); named != kNamed.end()) {
        press(named->second);
    } else if (const auto places = kPlaces.find(word); places != kPlaces.end()) {
        engine.setDecimalPlacesPosition(places->second);
    } else if (word == "round=up" || word == "round=cut") {
        engine.setRoundingPosition(word == "round=up" ? 0 : 1);
    } else if (word == "activate") {
        engine.becomeActive();
    } else if (word.starts_with("rate=")) {
        // value() throws std::bad_optional_access on any rate that parseTaxRate refuses, so a bad
        // rate word stops the test.
        shared.taxRate = parseTaxRate(word.substr(5)).value();
    } else if (word.find_first_not_of("0123456789.") == std::string::npos) {
        for (char c : word) {
            press(c == '.' ? DeskKey::Point : digitKey(c - '0'));
        }
    } else {
        // Any other word throws, so a typo in a key line fails the test instead of being skipped.
        throw std::invalid_argument("unknown key " + word);
    }
}

} // namespace vizadivu

namespace vizadivu {

std::vector<std::string> DeskRun::rollLines() const {
    std::vector<std::string> lines;
    for (std::size_t i = 0; i < roll.size(); ++i) {
        lines.push_back(DeskRoll::shownText(roll.line(i)));
    }
    return lines;
}

} // namespace vizadivu
