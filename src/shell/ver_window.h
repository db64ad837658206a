#pragma once

#include <QDialog>

namespace vizadivu {

// The version window: the suite's only modal window.
class VER : public QDialog {
    Q_OBJECT

  public:
    explicit VER(QWidget* parent);
};

} // namespace vizadivu
