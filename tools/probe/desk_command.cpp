/*
 * Backs the probe's desk command: every word is parsed into a DeskStep before anything runs, so
 * one bad word prints the usage and no output. A DeskEngine over a DeskSharedState is then started
 * and made active, and each step in turn presses a key, moves a selector, sets the tax rate or
 * reactivates it. After each step the display, operator, grand-total and memory indicators go out
 * as one tab-separated line; key steps also print the engine's messages and add its figures to a
 * DeskRoll, shown after "--" when --roll came first.
 */
#include "calc/desk_engine.h"
#include "calc/desk_roll.h"
#include "calc/tax_rate.h"
#include "probe_commands.h"

#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace {

using vizadivu::DeskEngine;
using vizadivu::DeskKey;

struct DecimalPlaces {
    int position;
};
struct Rounding {
    int position;
};
struct Activate {};
struct TaxRate {
    double percent;
};

// One step of a desk run: a key, a selector move, the window becoming active, or a rate
// chosen for the tax keys.
using DeskStep = std::variant<DeskKey, DecimalPlaces, Rounding, Activate, TaxRate>;

struct NamedKey {
    std::string_view name;
    DeskKey key;
};

// Names are matched whole, so "C", "CA" and "CM" stay distinct keys.
constexpr NamedKey kKeys[] = {
    {".", DeskKey::Point},          {"+", DeskKey::Plus},           {"-", DeskKey::Minus},
    {"*", DeskKey::Times},          {"/", DeskKey::Divide},         {"=", DeskKey::Equals},
    {"%", DeskKey::Percent},        {"sqrt", DeskKey::Root},        {"neg", DeskKey::ChangeSign},
    {"back", DeskKey::DeleteLast},  {"CE", DeskKey::ClearEntry},    {"C", DeskKey::Clear},
    {"CA", DeskKey::ClearAll},      {"M+", DeskKey::MemoryPlus},    {"M-", DeskKey::MemoryMinus},
    {"RM", DeskKey::RecallMemory},  {"CM", DeskKey::ClearMemory},   {"GT", DeskKey::GrandTotal},
    {"tax+", DeskKey::TaxIncluded}, {"tax-", DeskKey::TaxExcluded}, {"cost", DeskKey::Cost},
    {"sell", DeskKey::Sell},        {"margin", DeskKey::Margin},
};

// "places=F" is position 0, "places=5" … "places=0" are positions 1 … 6.
std::optional<int> decimalPlacesPosition(std::string_view label) {
    // "5" gives 6 − 5 = 1 and "0" gives 6 − 0 = 6; any other label fails.
    if (label == "F") {
        return 0;
    }
    if (label.size() == 1 && label[0] >= '0' && label[0] <= '5') {
        return 6 - (label[0] - '0');
    }
    return std::nullopt;
}

std::optional<DeskStep> parseStep(std::string_view word) {
    // A single digit is tried first, so "0" to "9" are always digit keys and never reach the named
    // table.
    if (word.size() == 1 && word[0] >= '0' && word[0] <= '9') {
        return vizadivu::digitKey(word[0] - '0');
    }
    for (const NamedKey& named : kKeys) {
        if (named.name == word) {
            return named.key;
        }
    }
    constexpr std::string_view kPlaces = "places=";
    if (word.starts_with(kPlaces)) {
        if (const auto position = decimalPlacesPosition(word.substr(kPlaces.size()))) {
            return DecimalPlaces{*position};
        }
    }
    // round=up is position 0 and round=cut position 1.
    if (word == "round=up") {
        return Rounding{0};
    }
    if (word == "round=cut") {
        return Rounding{1};
    }
    if (word == "activate") {
        return Activate{};
    }
    constexpr std::string_view kRate = "rate=";
    if (word.starts_with(kRate)) {
        // A rate that does not parse leaves the word unmatched, so it falls through to the usage
        // error.
        if (const auto rate = vizadivu::parseTaxRate(word.substr(kRate.size()))) {
            return TaxRate{*rate};
        }
    }
    return std::nullopt;
}

void perform(DeskEngine& engine, vizadivu::DeskSharedState& shared, const DeskStep& step) {
    if (const auto* key = std::get_if<DeskKey>(&step)) {
        engine.press(*key);
    } else if (const auto* rate = std::get_if<TaxRate>(&step)) {
        // The rate goes into the shared state, not through the engine, and no key is pressed.
        shared.taxRate = rate->percent;
    } else if (const auto* places = std::get_if<DecimalPlaces>(&step)) {
        engine.setDecimalPlacesPosition(places->position);
    } else if (const auto* rounding = std::get_if<Rounding>(&step)) {
        engine.setRoundingPosition(rounding->position);
    } else {
        // Activate is the only variant left at this point.
        engine.becomeActive();
    }
}

} // namespace

int runDesk(const ProbeArguments& args) {
    // --roll counts only as the first word; later it is parsed as a step and refused.
    const bool showRoll = !args.empty() && args.front() == "--roll";
    std::vector<DeskStep> steps;
    for (std::size_t i = showRoll ? 1 : 0; i < args.size(); ++i) {
        const auto step = parseStep(args[i]);
        if (!step) {
            return usageError("desk [--roll] KEY... (0-9 . + - * / = % sqrt neg back CE C CA M+ "
                              "M- RM CM GT tax+ tax- cost sell margin places=F|5..0 round=up|cut "
                              "rate=R "
                              "activate)");
        }
        steps.push_back(*step);
    }
    vizadivu::DeskSharedState shared;
    DeskEngine engine(shared);
    vizadivu::DeskRoll roll;
    // The engine is started and made active before any step, as the window does on opening.
    engine.startUp();
    engine.becomeActive();
    for (const DeskStep& step : steps) {
        perform(engine, shared, step);
        // Only key steps produce messages and roll lines; selector, rate and activate steps just
        // print the display.
        if (std::holds_alternative<DeskKey>(step)) {
            for (const std::string& message : engine.messages()) {
                std::cout << "message\t" << message << '\n';
            }
            roll.add(engine.figures());
        }
        const vizadivu::DeskDisplay& shown = engine.display();
        std::cout << shown.display << '\t' << shown.operatorIndicator << '\t'
                  << shown.grandTotalIndicator << '\t' << shown.memoryIndicator << '\n';
    }
    if (showRoll) {
        std::cout << "--\n";
        for (std::size_t i = 0; i < roll.size(); ++i) {
            std::cout << vizadivu::DeskRoll::shownText(roll.line(i)) << '\n';
        }
    }
    return 0;
}
