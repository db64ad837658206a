#pragma once

#include "calc/desk_engine.h"
#include "calc/desk_roll.h"

#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace vizadivu {

// A main-window calculator after start-up and becoming active, driven by a line of keys:
// numbers ("200", "1.5"), "+ - * / = %", "sqrt", "neg", "back", "CE", "C", "CA", "M+",
// "M-", "RM", "CM", "GT", "tax+", "tax-", "cost", "sell", "margin", "places=F|5..0",
// "round=up|cut", "rate=R" and "activate", blank-separated. The figures of every press go on its
// roll.
class DeskRun {
  public:
    DeskRun() : engine(shared) {
        engine.startUp();
        engine.becomeActive();
    }

    DeskRun& keys(std::string_view line) {
        std::istringstream words{std::string(line)};
        std::string word;
        while (words >> word) {
            step(word);
        }
        return *this;
    }

    const std::string& display() const { return engine.display().display; }

    DeskSharedState shared;
    DeskEngine engine;
    // Every message raised along the way.
    std::vector<std::string> messages;
    DeskRoll roll;
    // The roll's lines as it shows them.
    std::vector<std::string> rollLines() const;

  private:
    void press(DeskKey key) {
        engine.press(key);
        messages.insert(messages.end(), engine.messages().begin(), engine.messages().end());
        roll.add(engine.figures());
    }

    void step(const std::string& word);
};

// A line of keys and the display and operator indicator it leaves.
struct DisplayCase {
    const char* keys;
    const char* display;
    const char* operatorIndicator;
};

// Runs each case on a fresh calculator.
template <std::size_t N> void expectDisplayCases(const DisplayCase (&cases)[N]) {
    for (const DisplayCase& c : cases) {
        DeskRun run;
        run.keys(c.keys);
        EXPECT_EQ(run.display(), c.display) << c.keys;
        EXPECT_EQ(run.engine.display().operatorIndicator, c.operatorIndicator) << c.keys;
    }
}

} // namespace vizadivu
