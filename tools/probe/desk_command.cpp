#include "calc/desk_engine.h"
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

// One step of a desk run: a key, a selector move, or the window becoming active.
using DeskStep = std::variant<DeskKey, DecimalPlaces, Rounding, Activate>;

struct NamedKey {
    std::string_view name;
    DeskKey key;
};

constexpr NamedKey kKeys[] = {
    {".", DeskKey::Point},         {"+", DeskKey::Plus},         {"-", DeskKey::Minus},
    {"*", DeskKey::Times},         {"/", DeskKey::Divide},       {"=", DeskKey::Equals},
    {"%", DeskKey::Percent},       {"sqrt", DeskKey::Root},      {"neg", DeskKey::ChangeSign},
    {"back", DeskKey::DeleteLast}, {"CE", DeskKey::ClearEntry},  {"C", DeskKey::Clear},
    {"CA", DeskKey::ClearAll},     {"M+", DeskKey::MemoryPlus},  {"M-", DeskKey::MemoryMinus},
    {"RM", DeskKey::RecallMemory}, {"CM", DeskKey::ClearMemory}, {"GT", DeskKey::GrandTotal},
};

// "places=F" is position 0, "places=5" … "places=0" are positions 1 … 6.
std::optional<int> decimalPlacesPosition(std::string_view label) {
    if (label == "F") {
        return 0;
    }
    if (label.size() == 1 && label[0] >= '0' && label[0] <= '5') {
        return 6 - (label[0] - '0');
    }
    return std::nullopt;
}

std::optional<DeskStep> parseStep(std::string_view word) {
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
    if (word == "round=up") {
        return Rounding{0};
    }
    if (word == "round=cut") {
        return Rounding{1};
    }
    if (word == "activate") {
        return Activate{};
    }
    return std::nullopt;
}

void perform(DeskEngine& engine, const DeskStep& step) {
    if (const auto* key = std::get_if<DeskKey>(&step)) {
        engine.press(*key);
    } else if (const auto* places = std::get_if<DecimalPlaces>(&step)) {
        engine.setDecimalPlacesPosition(places->position);
    } else if (const auto* rounding = std::get_if<Rounding>(&step)) {
        engine.setRoundingPosition(rounding->position);
    } else {
        engine.becomeActive();
    }
}

} // namespace

int runDesk(const ProbeArguments& args) {
    std::vector<DeskStep> steps;
    for (const std::string& word : args) {
        const auto step = parseStep(word);
        if (!step) {
            return usageError("desk KEY... (0-9 . + - * / = % sqrt neg back CE C CA M+ M- RM "
                              "CM GT places=F|5..0 round=up|cut activate)");
        }
        steps.push_back(*step);
    }
    vizadivu::DeskSharedState shared;
    DeskEngine engine(shared);
    engine.startUp();
    engine.becomeActive();
    for (const DeskStep& step : steps) {
        perform(engine, step);
        if (std::holds_alternative<DeskKey>(step)) {
            for (const std::string& message : engine.messages()) {
                std::cout << "message\t" << message << '\n';
            }
        }
        const vizadivu::DeskDisplay& shown = engine.display();
        std::cout << shown.display << '\t' << shown.operatorIndicator << '\t'
                  << shown.grandTotalIndicator << '\t' << shown.memoryIndicator << '\n';
    }
    return 0;
}
