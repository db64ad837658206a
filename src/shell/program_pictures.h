#pragma once

#include <QIcon>
#include <QPixmap>
#include <functional>

class QPainter;

namespace vizadivu {

// A square picture of `logicalSize` points, sharp at the screen's pixel ratio: `draw` paints
// it antialiased in a box of `units` × `units`.
QPixmap paintedPicture(int logicalSize, double units, const std::function<void(QPainter&)>& draw);

// The program's own pictures, drawn by code so they stay sharp at any scale.
// The program icon: the desktop theme's when the program is installed, else the drawing.
QIcon programIcon();
// Draws the program picture in a 64-unit box (also made into the desktop's icon files).
void drawProgramPicture(QPainter& p);
// The program picture at a logical size, for the device pixel ratio of the screen.
QPixmap programPicture(int logicalSize);
// The alarm-clock picture that opens the timer suite.
QPixmap timerPicture(int logicalSize);

} // namespace vizadivu
