#pragma once

#include <QLabel>

namespace vizadivu {

// A label for the large displays: its font keeps the size asked for, and a text wider or
// taller than the label is drawn narrower or flatter instead of being cut off.
class FittingLabel : public QLabel {
    Q_OBJECT

  public:
    using QLabel::QLabel;

  protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace vizadivu
