#pragma once

#include <QPixmap>

namespace vizadivu {

// The picture of a zodiac animal, 0 monkey … 11 sheep in the order of "申酉戌亥子丑寅卯辰巳午未",
// drawn by code at the screen's device pixel ratio so that it stays sharp at any scale.
QPixmap zodiacPicture(int index, int logicalSize);

} // namespace vizadivu
