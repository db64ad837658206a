// The real printer port prints into a PDF file, whose text pdftotext reads back page by page.
#include "formula/formula_printout.h"
#include "formula/slot_table.h"
#include "shell/qt_printer_port.h"
#include "support/temp_folder.h"
#include "tape/tape_print_layout.h"

#include <cstdio>
#include <gtest/gtest.h>
#include <regex>
#include <string>
#include <vector>

namespace vizadivu {
namespace {

// Prints through a QtPrinterPort into a PDF in a temporary folder and reads its text back with
// pdftotext, which must be installed.
class PrinterPortTest : public ::testing::Test {
  protected:
    // The text of each page of the printout, in order, laid out as printed.
    std::vector<std::string> printedPages() const {
        // The single quotes keep the path one shell word, so the path must hold no quote of its
        // own; the final - sends the text to standard output.
        const std::string command = "pdftotext -layout -enc UTF-8 '" + pdf.string() + "' -";
        std::string text;
        if (FILE* output = popen(command.c_str(), "r")) {
            char buffer[4096];
            std::size_t read = 0;
            while ((read = std::fread(buffer, 1, sizeof buffer, output)) > 0) {
                text.append(buffer, read);
            }
            pclose(output);
        }
        std::vector<std::string> pages;
        std::size_t start = 0;
        // Only text followed by a form feed becomes a page. If the tool cannot run, no pages come
        // back and the page-count assertions fail.
        for (std::size_t end = text.find('\f'); end != std::string::npos;
             end = text.find('\f', start)) {
            pages.push_back(text.substr(start, end - start));
            start = end + 1;
        }
        return pages;
    }

    TempFolder folder;
    // Members initialise in declaration order: the folder comes before the path built from it, and
    // the path before the port that takes it.
    std::filesystem::path pdf = folder.path() / "printout.pdf";
    QtPrinterPort port{pdf};
};

// Row i carries its number and its amount on one line of page (i - 1) / 240 + 1.
TEST_F(PrinterPortTest, PrintsEveryTapeRowWithItsAmountOnItsPage) {
    constexpr int kRows = 250;
    // Index 0 is unused so that valueList[row] is row's amount. Every seventh row is negative, row
    // 7 holding -10.5. The rest hold row × 1000.25, so row 60 prints as 60,015. with a trailing
    // point.
    std::vector<double> valueList(kRows + 1);
    for (int row = 1; row <= kRows; ++row) {
        valueList[row] = row % 7 == 0 ? -row * 1.5 : row * 1000.25;
    }
    ASSERT_TRUE(port.printPositioned(tapePrintout(valueList, kRows), tapePrintFont()));

    const std::vector<std::string> pages = printedPages();
    ASSERT_EQ(pages.size(), 2u);
    const struct {
        int row;
        const char* amount;
    } rows[] = {
        {1, "1,000.25"},   {7, "-10.5"},        {60, "60,015."},
        {61, "61,015.25"}, {120, "120,030."},   {181, "181,045.25"},
        {240, "240,060."}, {241, "241,060.25"}, {250, "250,062.5"},
    };
    for (const auto& r : rows) {
        // The number, a colon, spaces and the amount must sit on one line, bounded by whitespace
        // or line ends; the amount's point is escaped.
        const std::regex printed("(^|\\s)" + std::to_string(r.row) + ":\\s+" +
                                 std::regex_replace(r.amount, std::regex("\\."), "\\.") +
                                 "(\\s|$)");
        // At 240 rows a page, row 240 gives index 0 and row 241 index 1; page 2 must not repeat
        // row 240.
        const std::size_t page = (r.row - 1) / 240;
        EXPECT_TRUE(std::regex_search(pages[page], printed))
            << "row " << r.row << " on page " << page + 1 << ":\n"
            << pages[page];
    }
    EXPECT_EQ(pages[1].find("240:"), std::string::npos);
}

TEST_F(PrinterPortTest, PrintsTheFormulaPrintoutWithItsJapaneseText) {
    SlotTable slots;
    slots.store(0, "58*3");
    slots.store(1, "単価*数量＋送料");
    slots.store(25, "A/2");
    // Expected order: the formula, its result, a rule, then each stored slot by letter, with slot
    // 25 as Z. Each text is sought after the previous one, so A: 58*3 must occur twice.
    const std::vector<std::string> lines = formulaPrintout(slots, 0, "58*3", "174");
    ASSERT_TRUE(port.printLines(lines));

    const std::vector<std::string> pages = printedPages();
    ASSERT_EQ(pages.size(), 1u);
    std::size_t at = 0;
    for (const char* expected :
         {"A: 58*3", "= 174.", "------------", "A: 58*3", "B: 単価*数量＋送料", "Z: A/2"}) {
        const std::size_t found = pages[0].find(expected, at);
        ASSERT_NE(found, std::string::npos) << expected << " in\n" << pages[0];
        at = found + 1;
    }
}

// Shown in kanji that are not also radicals: the PDF maps those glyphs back to the radicals.
TEST_F(PrinterPortTest, LinesBeyondAPageContinueOnTheNext) {
    std::vector<std::string> lines;
    for (int i = 1; i <= 150; ++i) {
        lines.push_back("番号 " + std::to_string(i) + " の明細");
    }
    ASSERT_TRUE(port.printLines(lines));

    const std::vector<std::string> pages = printedPages();
    // Every page must hold a line, and all 150 lines must appear in order across the joined pages.
    ASSERT_GE(pages.size(), 2u);
    std::string all;
    for (const std::string& page : pages) {
        EXPECT_NE(page.find("の明細"), std::string::npos) << "no empty page";
        all += page;
    }
    std::size_t at = 0;
    for (int i = 1; i <= 150; ++i) {
        const std::string line = "番号 " + std::to_string(i) + " の明細";
        const std::size_t found = all.find(line, at);
        ASSERT_NE(found, std::string::npos) << line;
        at = found + line.size();
    }
}

} // namespace
} // namespace vizadivu
