#include "common/full_width_text.h"

#include <gtest/gtest.h>
#include <string>

namespace {

struct FoldCase {
    std::string typed;
    std::string folded;
};

// What an input method types becomes the ASCII every reader understands; whatever has no
// ASCII form, and a text cut in the middle of a character, stays exactly as it was.
TEST(FullWidthText, FoldsWhatInputMethodsTypeAndKeepsTheRest) {
    const FoldCase cases[] = {
        {"２０２５０５０６", "20250506"},
        {"１２：３０", "12:30"},
        {"１．５", "1.5"},
        {"－１０", "-10"},
        {"−１０", "-10"},
        {"R０１　０５２０", "R01 0520"},
        {"ー１", "ー1"},
        {"１＋２", "1＋2"},
        {"abc", "abc"},
        {"\xEF\xBC", "\xEF\xBC"},
        {"", ""},
    };
    for (const FoldCase& c : cases) {
        EXPECT_EQ(vizadivu::foldFullWidth(c.typed), c.folded) << c.typed;
    }
}

} // namespace
