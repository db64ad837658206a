#pragma once

#include <QIcon>
#include <QPixmap>

namespace vizadivu {

// The program's own pictures, drawn by code so they stay sharp at any scale.
QIcon programIcon();
// The program picture at a logical size, for the device pixel ratio of the screen.
QPixmap programPicture(int logicalSize);
// The alarm-clock picture that opens the timer suite.
QPixmap timerPicture(int logicalSize);

} // namespace vizadivu
