#pragma once

#include <QStyledItemDelegate>

namespace vizadivu {

// Draws a roll line as the list does, with a printing calculator's short rule above each
// result.
class RollLineDelegate : public QStyledItemDelegate {
  public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
};

} // namespace vizadivu
