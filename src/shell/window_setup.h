#pragma once

#include <filesystem>

class QWidget;

namespace vizadivu {

// Finishes a window once its controls exist: every control's accessible description becomes
// its object name (so tests and assistive tools find `Label8`), and Enter and Space press a
// focused button, as on the desktops this suite comes from. Call it at the end of the
// window's constructor.
void finishWindow(QWidget* window);

// Sizes the window so that its outer size, frame included, is `outerTwips` (the frame is
// measured once the window manager has framed the window).
void setOuterSizeInTwips(QWidget* window, double widthTwips, double heightTwips);

// Places a tool window at the main window's stored position (DIZOD.DAT), moved left when it
// would stand past the screen's right edge. Nothing happens when the file cannot be read.
void placeAtMainWindowPosition(QWidget* window, const std::filesystem::path& settingsFile);

// Twips (1/1440 inch) to pixels at the screen's logical DPI.
int twips(double value);
// Pixels to twips at the screen's logical DPI.
double pixelsToTwips(int pixels);

} // namespace vizadivu
