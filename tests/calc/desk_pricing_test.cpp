#include "calc/desk_run.h"

#include <gtest/gtest.h>

namespace vizadivu {
namespace {

TEST(DeskPricing, AnyTwoQuantitiesGiveTheThird) {
    const DisplayCase cases[] = {
        // Each pair, in either order; the first key holds its number and shows its name.
        {"1000 cost", "1,000.", "原価"},
        {"1000 cost 30 margin", "1,428.571428571", "売価"},
        {"30 margin 1000 cost", "1,428.571428571", "売価"},
        {"2000 sell 25 margin", "1,500.", "原価"},
        {"25 margin 2000 sell", "1,500.", "原価"},
        {"1200 cost 2000 sell", "40.", "粗利率"},
        {"2000 sell 1200 cost", "40.", "粗利率"},
        // The same key again replaces what it holds.
        {"1000 cost 1200 cost 2000 sell", "40.", "粗利率"},
        // Rounded and padded by the selectors, as a result of "＝".
        {"places=0 round=cut 1000 cost 30 margin", "1,428.", "売価"},
        {"places=0 round=up 1000 cost 30 margin", "1,429.", "売価"},
        {"places=2 1000 cost 30 margin", "1,428.57", "売価"},
        {"places=2 1200 cost 2000 sell", "40.00", "粗利率"},
        {"places=2 999999999 cost 10 margin", "1,111,111,110.", "売価"},
        // The key that gave the result shows the profit, then the result again.
        {"places=0 round=cut 1000 cost 30 margin margin", "428.", "粗利"},
        {"places=0 round=cut 1000 cost 30 margin margin margin", "1,428.", "売価"},
        {"places=2 2000 sell 25 margin margin", "500.00", "粗利"},
        {"1200 cost 2000 sell sell", "800.", "粗利"},
        // Another key after the result holds the number shown.
        {"1200 cost 2000 sell cost", "40.", "原価"},
        // The figure stands as the entry: an operator goes on from it, a digit starts anew.
        {"1000 cost 30 margin + 1 =", "1,429.571428571", "＝"},
        {"places=0 round=cut 1000 cost 30 margin margin * 2 =", "856.", "＝"},
        {"1000 cost 30 margin 5", "5.", ""},
        {"2 * 3 = 1000 cost 30 margin =", "1,428.571428571", "＝"},
        // A pending operation gives way, as with "√".
        {"5 + 1200 cost 2000 sell =", "40.", "＝"},
        // "C" and "CA" empty what is held.
        {"1000 cost C 30 margin", "30.", "粗利率"},
        {"1000 cost CA 30 margin 50 sell", "35.", "原価"},
        // The two faults empty what is held and show the operator fault.
        {"1000 cost 100 margin", "ERROR!      0.", ""},
        {"1000 cost 120 margin", "ERROR!      0.", ""},
        {"1200 cost 0 sell", "ERROR!      0.", ""},
        {"1000 cost 100 margin C 2000 sell", "2,000.", "売価"},
        // Overflow as every result.
        {"999999999999 cost 50 margin", "1,999,999E", ""},
        // Negative figures are figures.
        {"1000 cost 1000 neg sell", "200.", "粗利率"},
    };
    expectDisplayCases(cases);
}

TEST(DeskPricing, LeavesMemoryAndGrandTotalAlone) {
    DeskRun run;
    run.keys("7 M+ 10 = 1200 cost 2000 sell sell sell RM");
    EXPECT_EQ(run.display(), "7.");
    run.keys("GT");
    EXPECT_EQ(run.display(), "10.");
}

TEST(DeskPricing, OnAnErrorDisplayTheKeysBeepAndChangeNothing) {
    for (const char* keys : {"999999999999 + 1 =", "5 / 0 +", "1000 cost 100 margin"}) {
        for (const char* key : {"cost", "sell", "margin"}) {
            DeskRun run;
            run.keys(keys);
            const DeskDisplay before = run.engine.display();
            run.keys(key);
            EXPECT_TRUE(run.engine.beeped()) << keys << ' ' << key;
            EXPECT_EQ(run.engine.display().display, before.display) << keys << ' ' << key;
            EXPECT_EQ(run.engine.display().operatorIndicator, before.operatorIndicator) << keys;
            EXPECT_TRUE(run.rollLines().size() <= 3) << "nothing goes on the roll";
        }
    }
}

TEST(DeskPricing, TheThirdQuantityPutsFourLinesOnTheRoll) {
    struct RollCase {
        const char* keys;
        std::vector<std::string> lines;
    };
    const RollCase cases[] = {
        {"1000 cost", {}},
        {"1200 cost 2000 sell", {"1,200 原価", "2,000 売価", "40 粗利率", "800 粗利"}},
        {"25 margin 2000 sell sell sell", {"25 粗利率", "2,000 売価", "1,500 原価", "500 粗利"}},
        {"places=2 1000 cost 30 margin",
         {"1,000 原価", "30 粗利率", "1,428.57 売価", "428.57 粗利"}},
        {"1000 cost 100 margin", {}},
    };
    for (const RollCase& c : cases) {
        DeskRun run;
        run.keys(c.keys);
        EXPECT_EQ(run.rollLines(), c.lines) << c.keys;
    }
}

} // namespace
} // namespace vizadivu
