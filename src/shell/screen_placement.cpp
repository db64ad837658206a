/*
 * Works out where a window frame should move so that it lies inside one screen's available area,
 * and tells whether the platform reports window positions at all. placedOnScreens picks one area
 * with holdingArea, then clamps each axis on its own with clampedStart. The helpers are pure
 * rectangle arithmetic with no Qt state.
 */
#include "shell/screen_placement.h"

#include <QGuiApplication>
#include <algorithm>
#include <limits>

namespace vizadivu {
namespace {

qint64 overlapArea(const QRect& a, const QRect& b) {
    const QRect common = a.intersected(b);
    return common.isEmpty() ? 0 : qint64(common.width()) * common.height();
}

// Squared distance between the frame and the area (0 when they touch or overlap).
qint64 distanceSquared(const QRect& frame, const QRect& area) {
    const qint64 dx = std::max({0, area.left() - frame.right(), frame.left() - area.right()});
    const qint64 dy = std::max({0, area.top() - frame.bottom(), frame.top() - area.bottom()});
    return dx * dx + dy * dy;
}

// The first area always wins the first round, because bestOverlap starts at -1. Distance breaks
// ties only while no area has overlapped the frame yet.
QRect holdingArea(const QRect& frame, const QList<QRect>& areas) {
    QRect best = areas.constFirst();
    qint64 bestOverlap = -1;
    qint64 bestDistance = std::numeric_limits<qint64>::max();
    for (const QRect& area : areas) {
        const qint64 overlap = overlapArea(frame, area);
        const qint64 distance = distanceSquared(frame, area);
        if (overlap > bestOverlap ||
            (overlap == 0 && bestOverlap == 0 && distance < bestDistance)) {
            best = area;
            bestOverlap = overlap;
            bestDistance = distance;
        }
    }
    return best;
}

// min is applied before max. A frame 400 wide at x 1900 in an area spanning 0 to 1920 gives
// min(1900, 1520) = 1520. A frame 2000 wide gives max(0, -80) = 0, so its start stays inside the
// area.
int clampedStart(int start, int length, int areaStart, int areaLength) {
    return std::max(areaStart, std::min(start, areaStart + areaLength - length));
}

} // namespace

QPoint placedOnScreens(const QRect& frame, const QList<QRect>& availableAreas) {
    if (availableAreas.isEmpty()) {
        return frame.topLeft();
    }
    const QRect area = holdingArea(frame, availableAreas);
    return {clampedStart(frame.x(), frame.width(), area.x(), area.width()),
            clampedStart(frame.y(), frame.height(), area.y(), area.height())};
}

bool platformKnowsWindowPlaces() {
    return !QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

} // namespace vizadivu
