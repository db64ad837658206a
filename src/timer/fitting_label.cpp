#include "timer/fitting_label.h"

#include <QPainter>

namespace vizadivu {

void FittingLabel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QRect area = contentsRect();
    const int needed = fontMetrics().horizontalAdvance(text());
    const double squeeze =
        needed > area.width() && needed > 0 ? static_cast<double>(area.width()) / needed : 1.0;
    painter.setPen(palette().color(foregroundRole()));
    painter.translate(area.center().x() + 1, 0);
    painter.scale(squeeze, 1.0);
    const int width = std::max(needed, area.width());
    painter.drawText(QRect(-width / 2, area.top(), width, area.height()), Qt::AlignCenter, text());
}

} // namespace vizadivu
