/*
 * Holds the window's style sheet text and a font helper. The sheet picks colours by object name
 * (#display, #centralWidget) and by the keyStyle and sliderLabel dynamic properties, so a button
 * is coloured only when its keyStyle matches one of the values named in the sheet.
 */
#include "calc/vizadivu_parts.h"

namespace vizadivu::desk_window {

QString styleSheet() {
    return QStringLiteral(R"(
QMainWindow, #centralWidget { background: #e6e8ea; color: #1d232a; }
QMenuBar { background: palette(window); }
QMenuBar::item { padding: 2px 3px; }
#display { background: #c9dcc0; border: 2px solid #5d6b57; border-radius: 5px; }
#display QLabel { color: #1d261a; background: transparent; }
QPushButton { border: 1px solid #8c9096; border-radius: 4px; padding: 0px; color: #1d232a;
              background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #ffffff, stop:1 #e4e6e8); }
QPushButton:pressed { background: #c8ccd0; }
QPushButton:disabled { color: #a4a8ac; }
QPushButton[keyStyle="operator"] { background: qlineargradient(x1:0, y1:0, x2:0, y2:1,
                                   stop:0 #666f78, stop:1 #545c65); color: white; }
QPushButton[keyStyle="clear"] { background: qlineargradient(x1:0, y1:0, x2:0, y2:1,
                                stop:0 #bd5716, stop:1 #a8480c); color: white; }
QPushButton[keyStyle="memory"] { background: qlineargradient(x1:0, y1:0, x2:0, y2:1,
                                 stop:0 #4676a8, stop:1 #3c6898); color: white; }
QPushButton[keyStyle="tool"] { background: #f6f6f2; color: #2c3440; }
QLabel[sliderLabel="true"] { color: #30343a; }
)");
}

// The font is taken by value, so the caller's copy is unchanged. For example, sized(f, 15, true)
// returns a 15-point bold copy of f.
QFont sized(QFont font, double points, bool bold) {
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

} // namespace vizadivu::desk_window
