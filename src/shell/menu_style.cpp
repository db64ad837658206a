#include "shell/menu_style.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QProxyStyle>
#include <QStyleOptionMenuItem>
#include <cmath>

namespace vizadivu {

namespace {

// The style measures a menu item's caption without its "&" marks but cuts the caption when
// the room is narrower than the caption with them, so an item gets the marks' width more.
class MenuSafeStyle : public QProxyStyle {
  public:
    using QProxyStyle::QProxyStyle;

    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& contents,
                           const QWidget* widget) const override {
        QSize size = QProxyStyle::sizeFromContents(type, option, contents, widget);
        const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
        if (type == CT_MenuItem && item) {
            const QString caption = item->text.section(QLatin1Char('\t'), 0, 0);
            const double marks = QFontMetricsF(item->font).horizontalAdvance(QLatin1Char('&')) *
                                 static_cast<double>(caption.count(QLatin1Char('&')));
            size.rwidth() += static_cast<int>(std::ceil(marks));
        }
        return size;
    }
};

} // namespace

void useMenuSafeStyle(QApplication& app) {
    // The proxy takes over the style in use, so the desktop's choice stays.
    QApplication::setStyle(new MenuSafeStyle(app.style()));
}

} // namespace vizadivu
