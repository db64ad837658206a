/*
 * Checks how tape rows are laid out for printing. tapePrintSlot maps a 1-based row number to a
 * page, column and line, and tapePrintout turns the first N amounts into positioned number and
 * amount texts at those slots. appendPrintLines places the total lines in the slots that follow
 * the last row. The tests also pin the font the printout asks for and check that a full page stays
 * inside the extent that font names.
 */
#include "tape/tape_print_layout.h"

#include <gtest/gtest.h>

namespace vizadivu {
namespace {

TEST(TapePrintLayout, FillsFourColumnsOfSixtyLinesPerPage) {
    const std::pair<int, TapePrintSlot> cases[] = {
        {1, {1, 0, 1}},    {2, {1, 0, 2}},   {60, {1, 0, 60}},   {61, {1, 1, 1}},
        {120, {1, 1, 60}}, {121, {1, 2, 1}}, {181, {1, 3, 1}},   {240, {1, 3, 60}},
        {241, {2, 0, 1}},  {481, {3, 0, 1}}, {1000, {5, 0, 40}},
    };
    for (const auto& [row, slot] : cases) {
        EXPECT_EQ(tapePrintSlot(row), slot) << row;
    }
}

TEST(TapePrintLayout, PlacesNumberAndAmountRightAlignedInTheirColumn) {
    // Values are indexed by row number, so index 0 is never printed and values[1] is row 1.
    std::vector<double> values(1001, 0.0);
    values[1] = 1234.5;
    values[61] = -0.25;
    values[241] = 1e6;
    const std::vector<PositionedText> texts = tapePrintout(values, 241);
    // Each row gives two texts, number then amount, so 241 rows give 482, and row r's amount sits
    // at index 2r − 1.
    ASSERT_EQ(texts.size(), 482u);

    const auto expectText = [&](std::size_t index, int page, double right, double top,
                                const std::string& text) {
        SCOPED_TRACE(index);
        EXPECT_EQ(texts[index].page, page);
        EXPECT_DOUBLE_EQ(texts[index].rightEdge, right);
        EXPECT_DOUBLE_EQ(texts[index].top, top);
        EXPECT_EQ(texts[index].text, text);
    };
    expectText(0, 1, 11, 4.2, "1:");
    expectText(1, 1, 31, 4.2, "1,234.5");
    // Zero amounts are still printed, and whole amounts end in a bare point.
    expectText(3, 1, 31, 5.4, "0.");
    expectText(120, 1, 38, 4.2, "61:");
    expectText(121, 1, 58, 4.2, "-0.25");
    expectText(479, 1, 112, 75, "0.");
    expectText(480, 2, 11, 4.2, "241:");
    expectText(481, 2, 31, 4.2, "1,000,000.");
}

TEST(TapePrintLayout, TotalLinesFollowTheLastRowAsTheWindowShowsThem) {
    std::vector<double> values(1001, 0.0);
    std::vector<PositionedText> texts = tapePrintout(values, 60);
    appendPrintLines(texts, 60, tapeTotalLines(1234.5, 60));
    ASSERT_EQ(texts.size(), 123u);
    EXPECT_EQ(texts[120].text, "合計");
    EXPECT_DOUBLE_EQ(texts[120].rightEdge, 27 + 11);
    EXPECT_DOUBLE_EQ(texts[120].top, 4.2) << "line 1 of the next column";
    EXPECT_EQ(texts[121].text, "1,234.5");
    EXPECT_DOUBLE_EQ(texts[121].rightEdge, 27 + 31);
    EXPECT_EQ(texts[122].text, "60 件");
    EXPECT_DOUBLE_EQ(texts[122].top, 5.4);
}

TEST(TapePrintLayout, EmptyTapePrintsNothing) {
    EXPECT_TRUE(tapePrintout(std::vector<double>(1001, 0.0), 0).empty());
}

// The printer scales a page by the extent the font names, so a full page must lie inside it.
TEST(TapePrintLayout, AFullPageLiesWithinItsExtent) {
    const PrintFont font = tapePrintFont();
    for (const PositionedText& text : tapePrintout(std::vector<double>(241, 1234567.5), 240)) {
        EXPECT_LE(text.rightEdge, font.pageWidths) << text.text;
        EXPECT_LE(text.top + 1, font.pageHeights) << text.text;
    }
}

TEST(TapePrintLayout, AsksForTheClassicFontFirst) {
    const PrintFont font = tapePrintFont();
    ASSERT_GE(font.families.size(), 2u);
    EXPECT_EQ(font.families.front(), "ＭＳ ゴシック");
    EXPECT_DOUBLE_EQ(font.pointSize, 9.5);
}

} // namespace
} // namespace vizadivu
