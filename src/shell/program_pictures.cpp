/*
 * Draws the program's pictures with QPainter into pixmaps. paintedPicture makes a transparent
 * pixmap at the screen's device pixel ratio and scales the painter, so each drawing works in a
 * fixed unit box whatever the output size. programPicture and timerPicture hand it the calculator
 * and alarm-clock drawings in a 64-unit box. programIcon gathers several sizes of the calculator
 * as the fallback for a theme icon.
 */
#include "shell/program_pictures.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPainterPath>

namespace vizadivu {

// A desk calculator seen from the front: body, display and a 4 × 4 keypad, in a 64-unit box.
void drawProgramPicture(QPainter& p) {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x3c, 0x4a, 0x5c));
    // The body is 48 × 60 inside the 64 box, leaving 8 units on each side and 2 at the top and
    // bottom.
    p.drawRoundedRect(QRectF(8, 2, 48, 60), 7, 7);
    p.setBrush(QColor(0xc8, 0xe0, 0xb4));
    p.drawRoundedRect(QRectF(13, 7, 38, 14), 2, 2);
    p.setPen(QPen(QColor(0x24, 0x30, 0x20), 2));
    p.drawLine(QPointF(34, 17), QPointF(46, 17));
    p.setPen(Qt::NoPen);
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 4; ++column) {
            const bool operatorKey = column == 3;
            p.setBrush(operatorKey ? QColor(0xf0, 0x8a, 0x3c) : QColor(0xee, 0xee, 0xe8));
            // Keys step 10 units across and 8.5 down. The last row starts at 26 + 3 × 8.5 = 51.5
            // and ends at 58, inside the body's bottom edge at 62; the fourth column, x 43 to 51,
            // takes the operator colour.
            p.drawRoundedRect(QRectF(13 + column * 10, 26 + row * 8.5, 8, 6.5), 1.5, 1.5);
        }
    }
}

namespace {

// An alarm clock with two bells, in a 64-unit box.
void drawAlarmClock(QPainter& p) {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xd9, 0x3b, 0x30));
    // The bells are drawn before the body, so the clock face at (8, 10, 48, 48) covers their lower
    // halves.
    p.drawEllipse(QRectF(6, 4, 18, 18));
    p.drawEllipse(QRectF(40, 4, 18, 18));
    p.setPen(QPen(QColor(0x50, 0x50, 0x50), 4, Qt::SolidLine, Qt::RoundCap));
    // The legs are also drawn before the body, so only their ends, from the body's bottom at 58
    // down to 60, show below it.
    p.drawLine(QPointF(20, 52), QPointF(14, 60));
    p.drawLine(QPointF(44, 52), QPointF(50, 60));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xd9, 0x3b, 0x30));
    p.drawEllipse(QRectF(8, 10, 48, 48));
    p.setBrush(QColor(0xfc, 0xfc, 0xf6));
    p.drawEllipse(QRectF(13, 15, 38, 38));
    p.setPen(QPen(QColor(0x20, 0x20, 0x20), 3.5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(32, 34), QPointF(32, 21));
    p.drawLine(QPointF(32, 34), QPointF(42, 38));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x20, 0x20, 0x20));
    p.drawEllipse(QPointF(32, 34), 2.5, 2.5);
}

} // namespace

QPixmap paintedPicture(int logicalSize, double units, const std::function<void(QPainter&)>& draw) {
    // Without a QGuiApplication, qGuiApp is null and the ratio falls back to 1.
    const qreal ratio = qGuiApp ? qGuiApp->devicePixelRatio() : 1.0;
    // Example: 32 points at ratio 2 make a 64 × 64 pixel pixmap, and the scale 32 / 64 = 0.5 maps
    // the 64-unit box onto 32 logical points.
    QPixmap pixmap(QSize(logicalSize, logicalSize) * ratio);
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(logicalSize / units, logicalSize / units);
    draw(p);
    return pixmap;
}

QPixmap programPicture(int logicalSize) {
    return paintedPicture(logicalSize, 64, drawProgramPicture);
}

QPixmap timerPicture(int logicalSize) {
    return paintedPicture(logicalSize, 64, drawAlarmClock);
}

QIcon programIcon() {
    QIcon drawn;
    for (int size : {16, 24, 32, 48, 64, 128, 256}) {
        drawn.addPixmap(programPicture(size));
    }
    // A theme icon named by the app id wins when the theme has one; otherwise the drawn sizes from
    // 16 to 256 serve.
    return QIcon::fromTheme(QStringLiteral(VIZADIVU_APP_ID), drawn);
}

} // namespace vizadivu
