#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QColor>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QTableWidget>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace vizadivu {

// A palette as dark desktop themes set it (light text on dark windows, fields and buttons).
inline QPalette darkPalette() {
    QPalette dark;
    const QColor window(0x35, 0x35, 0x35), base(0x24, 0x24, 0x24), text(0xee, 0xee, 0xee);
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        dark.setColor(group, QPalette::Window, window);
        dark.setColor(group, QPalette::WindowText, text);
        dark.setColor(group, QPalette::Base, base);
        dark.setColor(group, QPalette::AlternateBase, window);
        dark.setColor(group, QPalette::Text, text);
        dark.setColor(group, QPalette::Button, window);
        dark.setColor(group, QPalette::ButtonText, text);
        dark.setColor(group, QPalette::BrightText, Qt::white);
        dark.setColor(group, QPalette::ToolTipBase, base);
        dark.setColor(group, QPalette::ToolTipText, text);
        dark.setColor(group, QPalette::Highlight, QColor(0x35, 0x84, 0xe4));
        dark.setColor(group, QPalette::HighlightedText, Qt::white);
        dark.setColor(group, QPalette::PlaceholderText, QColor(0xa0, 0xa0, 0xa0));
        dark.setColor(group, QPalette::Light, QColor(0x50, 0x50, 0x50));
        dark.setColor(group, QPalette::Midlight, QColor(0x45, 0x45, 0x45));
        dark.setColor(group, QPalette::Mid, QColor(0x2a, 0x2a, 0x2a));
        dark.setColor(group, QPalette::Dark, QColor(0x20, 0x20, 0x20));
        dark.setColor(group, QPalette::Shadow, Qt::black);
    }
    dark.setColor(QPalette::Disabled, QPalette::WindowText, QColor(0x90, 0x90, 0x90));
    dark.setColor(QPalette::Disabled, QPalette::Text, QColor(0x90, 0x90, 0x90));
    dark.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(0x90, 0x90, 0x90));
    return dark;
}

// The relative luminance of a colour as the accessibility guidelines define it.
inline double relativeLuminance(QRgb colour) {
    const auto linear = [](int channel) {
        const double c = channel / 255.0;
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(qRed(colour)) + 0.7152 * linear(qGreen(colour)) +
           0.0722 * linear(qBlue(colour));
}

inline double contrastRatio(QRgb a, QRgb b) {
    const double la = relativeLuminance(a), lb = relativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The contrast a text needs: 3:1 for bold text of 14 pt and larger, 4.5:1 for the rest.
inline double neededContrast(const QFont& font) {
    return font.bold() && font.pointSizeF() >= 14 ? 3.0 : 4.5;
}

namespace contrast_detail {

// The text of a control, and a way to take it away and put it back.
struct ShownText {
    QString text;
    std::function<void(const QString&)> set;
};

inline std::vector<ShownText> textsOf(QWidget* widget) {
    if (auto* label = qobject_cast<QLabel*>(widget); label && label->pixmap().isNull()) {
        return {{label->text(), [label](const QString& t) { label->setText(t); }}};
    }
    if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
        return {{button->text(), [button](const QString& t) { button->setText(t); }}};
    }
    if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
        return {{edit->text(), [edit](const QString& t) { edit->setText(t); }}};
    }
    if (auto* group = qobject_cast<QGroupBox*>(widget)) {
        return {{group->title(), [group](const QString& t) { group->setTitle(t); }}};
    }
    std::vector<ShownText> texts;
    if (auto* table = qobject_cast<QTableWidget*>(widget)) {
        for (int row = 0; row < table->rowCount(); ++row) {
            for (int column = 0; column < table->columnCount(); ++column) {
                if (QTableWidgetItem* item = table->item(row, column)) {
                    texts.push_back({item->text(), [item](const QString& t) { item->setText(t); }});
                }
            }
        }
    }
    return texts;
}

// The contrast between a text and what lies under it: the window drawn with the text and
// without it differ exactly where the text is. The text is drawn without anti-aliasing, so
// that its pixels carry its own colour even in thin strokes. -1 when nothing is drawn.
inline double textContrast(QWidget* window, QWidget* widget, const ShownText& shown) {
    const QRect area(widget->mapTo(window, QPoint(0, 0)), widget->size());
    // Selected text shows in the desktop theme's highlight colours, not in the window's own.
    auto* edit = qobject_cast<QLineEdit*>(widget);
    const int selectionStart = edit ? edit->selectionStart() : -1;
    const int selectionLength = edit ? edit->selectionLength() : 0;
    if (edit) {
        edit->deselect();
    }
    const QFont original = widget->font();
    QFont crisp = original;
    crisp.setStyleStrategy(QFont::NoAntialias);
    widget->setFont(crisp);
    const QImage with = window->grab(area).toImage().convertToFormat(QImage::Format_RGB32);
    shown.set(QString());
    const QImage without = window->grab(area).toImage().convertToFormat(QImage::Format_RGB32);
    shown.set(shown.text);
    widget->setFont(original);
    if (selectionStart >= 0) {
        edit->setSelection(selectionStart, selectionLength);
    }
    double best = -1;
    for (int y = 0; y < with.height(); ++y) {
        for (int x = 0; x < with.width(); ++x) {
            if (with.pixel(x, y) != without.pixel(x, y)) {
                best = std::max(best, contrastRatio(with.pixel(x, y), without.pixel(x, y)));
            }
        }
    }
    return best;
}

} // namespace contrast_detail

// Every visible text of the shown window (labels, buttons, boxes, group titles, table cells)
// whose contrast against the background it is drawn on falls short, one line each. The
// contrast is measured from the rendered window, so style sheets, palettes and pictures all
// count as a person sees them. Disabled controls are not read, as the guidelines allow.
inline std::vector<std::string> lowContrastTexts(QWidget* window) {
    std::vector<std::string> faults;
    for (QWidget* widget : window->findChildren<QWidget*>()) {
        if (!widget->isVisibleTo(window) || !widget->isEnabled() || widget->isWindow()) {
            continue;
        }
        for (const contrast_detail::ShownText& shown : contrast_detail::textsOf(widget)) {
            if (shown.text.trimmed().isEmpty()) {
                continue;
            }
            const double ratio = contrast_detail::textContrast(window, widget, shown);
            const double needed = neededContrast(widget->font());
            if (ratio >= 0 && ratio < needed) {
                faults.push_back(window->objectName().toStdString() + " " +
                                 widget->objectName().toStdString() + " \"" +
                                 shown.text.toStdString() + "\": " + std::to_string(ratio) +
                                 ":1, needs " + std::to_string(needed));
            }
        }
    }
    return faults;
}

} // namespace vizadivu
