/*
 * Paints the label's text itself so that it is never clipped. The font keeps its set size, and the
 * painter is scaled down horizontally and/or vertically until the text fits the contents rect.
 */
#include "timer/fitting_label.h"

#include <QPainter>
#include <algorithm>

namespace vizadivu {

void FittingLabel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QRect area = contentsRect();
    const int needed = fontMetrics().horizontalAdvance(text());
    const int lineHeight = fontMetrics().height();
    // This factor only ever shrinks the text: a 300 px wide text in a 200 px area gives 0.667, and
    // a text that fits keeps 1.0. The needed > 0 test keeps an empty text from dividing by zero.
    const double squeeze =
        needed > area.width() && needed > 0 ? static_cast<double>(area.width()) / needed : 1.0;
    const double flatten = lineHeight > area.height() && area.height() > 0
                               ? static_cast<double>(area.height()) / lineHeight
                               : 1.0;
    painter.setPen(palette().color(foregroundRole()));
    painter.translate(area.center().x() + 1, area.center().y() + 1);
    painter.scale(squeeze, flatten);
    const int width = std::max(needed, area.width());
    const int height = std::max(lineHeight, area.height());
    painter.drawText(QRect(-width / 2, -height / 2, width, height), Qt::AlignCenter, text());
}

} // namespace vizadivu
