#pragma once

#include <string>
#include <vector>

namespace vizadivu {

// A text placed on a printed page (pages count from 1): its right edge `rightEdge` and its
// top `top` from the page's printable origin, in units of the print font's width and height
// of "A", as the printer measures them with the font actually used.
struct PositionedText {
    int page = 1;
    double rightEdge = 0;
    double top = 0;
    std::string text;
};

struct PrintFont {
    // Families in order of preference; a monospaced Japanese gothic font is the last resort.
    std::vector<std::string> families;
    double pointSize = 10;
    // What a full page of the layout needs, in the same units as the texts' positions. A
    // paper too small for it (fonts measure differently) gets every page scaled down alike.
    double pageWidths = 0;
    double pageHeights = 0;
};

// The system printer: the default printer, or the print dialog when none is installed.
class PrinterPort {
  public:
    virtual ~PrinterPort() = default;
    // Prints lines of text one under the other. False when nothing was printed.
    virtual bool printLines(const std::vector<std::string>& lines) = 0;
    // Prints right-aligned texts at their positions in the first available font family.
    virtual bool printPositioned(const std::vector<PositionedText>& texts,
                                 const PrintFont& font) = 0;
};

} // namespace vizadivu
