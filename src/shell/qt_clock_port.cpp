/*
 * Reads the local wall-clock time from Qt and splits it into a calendar date and milliseconds
 * since midnight.
 */
#include "shell/qt_clock_port.h"

#include <QDateTime>

namespace vizadivu {

LocalDateTime QtClockPort::now() const {
    const QDateTime local = QDateTime::currentDateTime();
    const QDate date = local.date();
    return {{date.year(), date.month(), date.day()}, local.time().msecsSinceStartOfDay()};
}

} // namespace vizadivu
