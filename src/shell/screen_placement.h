#pragma once

#include <QList>
#include <QPoint>
#include <QRect>

namespace vizadivu {

// Where a window's frame goes so that it stands wholly inside one screen's available area
// (task bars excluded): the screen that holds most of it, or the nearest screen when it is on
// none (a monitor removed, a smaller resolution). A frame larger than the area keeps its
// top-left corner inside, so the title bar stays reachable. No areas: the frame stays.
QPoint placedOnScreens(const QRect& frame, const QList<QRect>& availableAreas);

// Whether the platform tells a window where it stands. Wayland does not: a place read there
// is always 0,0 and must never replace a place stored on another desktop.
bool platformKnowsWindowPlaces();

} // namespace vizadivu
