#pragma once

#include <filesystem>

class QRect;
class QSize;
class QWidget;

namespace vizadivu {

// Finishes a window once its controls exist: every control's accessible description becomes
// its object name (so tests and assistive tools find `Label8`), Enter and Space press a
// focused button, as on the desktops this suite comes from, every button is at least the
// least clickable size, the window carries the program's
// icon, and it is kept on the screen whenever it is shown or resized. Call it at the end of
// the window's constructor.
void finishWindow(QWidget* window);

// Whether finishWindow has made this window one of the suite's.
bool isFinishedWindow(const QWidget* window);

// Freezes a window that its layouts size at the size it has once built, with room for a line
// of Japanese text in every text label, so that no text shown later makes it grow.
void keepOwnSize(QWidget* window);

// Moves the window wholly inside the available area of the screen that holds most of it,
// its frame (title bar and borders) included.
void keepOnScreen(QWidget* window);

// The window's outer place and size: its frame once the window manager has framed it, before
// that the frame it will get (as large as that of a framed window of ours, or a generous guess
// while none is framed).
QRect outerFrame(const QWidget* window);

// Moves the focus to `target` with the focus frame showing, so that a person sees where the
// next Enter goes even before they have pressed Tab.
void moveFocusVisibly(QWidget* target);

// The one size of the buttons of our dialogs and message boxes.
QSize dialogButtonSize();

// The least width and height of a control a person clicks: 24 px at 96 dpi, scaled with the
// screen's DPI.
int minimumControlPixels();

// Sizes the window so that its outer size, frame included, is `outerTwips` (the frame is
// measured once the window manager has framed the window).
void setOuterSizeInTwips(QWidget* window, double widthTwips, double heightTwips);

// Grows a window sized in twips as far as its layout needs: a desktop theme's larger type
// would otherwise cut or squeeze the controls its layout cannot shrink.
void growToItsLayout(QWidget* window);

// Places a tool window at the main window's stored position (DIZOD.DAT), moved left when it
// would stand past the screen's right edge, then kept on the screen. Nothing happens when the
// file cannot be read.
void placeAtMainWindowPosition(QWidget* window, const std::filesystem::path& settingsFile);

// Twips (1/1440 inch) to pixels at the screen's logical DPI.
int twips(double value);
// Pixels to twips at the screen's logical DPI.
double pixelsToTwips(int pixels);

} // namespace vizadivu
