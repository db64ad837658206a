/*
 * Paints each roll line through the standard delegate. For a line the model marks with its result
 * role, it then draws a one-pixel line in the text colour along the item's top edge. The line
 * spans the text width plus one space and ends one space short of the right edge.
 */
#include "calc/roll_line_delegate.h"

#include "calc/desk_roll_model.h"

#include <QPainter>

namespace vizadivu {

void RollLineDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                             const QModelIndex& index) const {
    QStyledItemDelegate::paint(painter, option, index);
    if (!index.data(DeskRollModel::kResultRole).toBool()) {
        return;
    }
    // The rule spans the result's text, at the top of its line.
    const int margin = option.fontMetrics.horizontalAdvance(QLatin1Char(' '));
    const int width = option.fontMetrics.horizontalAdvance(index.data().toString()) + margin;
    const int right = option.rect.right() - margin;
    painter->save();
    painter->setPen(QPen(option.palette.color(QPalette::Text), 1));
    painter->drawLine(right - width, option.rect.top(), right, option.rect.top());
    painter->restore();
}

} // namespace vizadivu
