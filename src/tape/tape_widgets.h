#pragma once

#include "shell/window_setup.h"

#include <QFont>
#include <QLabel>
#include <QPushButton>
#include <QString>
#include <string_view>

// Small helpers the adding machine's window files share to make their controls.
namespace vizadivu::tape_widgets {

inline QString qs(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

template <typename Widget> Widget* named(Widget* widget, const char* name) {
    widget->setObjectName(QLatin1String(name));
    return widget;
}

inline QLabel* label(QWidget* parent, const char* name, const QString& text = {}) {
    return named(new QLabel(text, parent), name);
}

// A label that shows a number, right-aligned in a sunken box.
inline QLabel* numberLabel(QWidget* parent, const char* name, int pointSize) {
    QLabel* shown = label(parent, name);
    shown->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    shown->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    QFont font = shown->font();
    font.setPointSize(pointSize);
    shown->setFont(font);
    shown->setMinimumWidth(twips(2000));
    return shown;
}

inline QPushButton* button(QWidget* parent, const char* name, const QString& caption) {
    return named(new QPushButton(caption, parent), name);
}

} // namespace vizadivu::tape_widgets
