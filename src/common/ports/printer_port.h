#pragma once

#include <string>
#include <vector>

namespace vizadivu {

// A text placed on a printed page: its right edge at `rightEdgeInCharWidths` character
// widths of the print font from the left margin, on line `line` (1-based) of page `page`
// (1-based). Widths are measured by the printer with the font actually used.
struct PositionedText {
    int page = 1;
    int line = 1;
    double rightEdgeInCharWidths = 0;
    std::string text;
};

// The system printer: the default printer, or the print dialog when none is installed.
class PrinterPort {
  public:
    virtual ~PrinterPort() = default;
    // Prints lines of text one under the other. False when nothing was printed.
    virtual bool printLines(const std::vector<std::string>& lines) = 0;
    // Prints right-aligned texts at their positions, in the first available of the
    // preferred font families (a monospaced Japanese gothic font as the last resort).
    virtual bool printPositioned(const std::vector<PositionedText>& texts,
                                 const std::vector<std::string>& preferredFonts) = 0;
};

} // namespace vizadivu
