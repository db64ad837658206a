/*
 * Builds a main window's fixed toolbar from a list of tools. Each tool's icon kind selects one of
 * the drawing functions, which iconFor paints into a QIcon. Each resulting button gets the tool's
 * tip, its function and a numbered object name. The toolbar cannot be moved or floated off the
 * window.
 */
#include "shell/window_toolbar.h"

#include "shell/program_pictures.h"

#include <QAction>
#include <QIcon>
#include <QMainWindow>
#include <QPainter>
#include <QPolygonF>
#include <QToolBar>

namespace vizadivu {
namespace {

// Toolbar pictures drawn by code in a 24-unit box, so they look alike on every desktop
// (an icon theme may be missing) and stay sharp at any scale.
void drawOpen(QPainter& p) {
    p.setBrush(QColor(0xe8, 0xb8, 0x4a));
    p.setPen(QPen(QColor(0x9a, 0x70, 0x18), 1));
    p.drawRoundedRect(QRectF(2.5, 5.5, 19, 14), 1.5, 1.5);
    p.setBrush(QColor(0xf6, 0xd2, 0x6e));
    p.drawPolygon(
        QPolygonF({QPointF(5, 9.5), QPointF(22.5, 9.5), QPointF(20, 19.5), QPointF(2.5, 19.5)}));
}

void drawSave(QPainter& p) {
    p.setBrush(QColor(0x3e, 0x6f, 0xb0));
    p.setPen(QPen(QColor(0x24, 0x46, 0x78), 1));
    p.drawRoundedRect(QRectF(3.5, 3.5, 17, 17), 2, 2);
    p.setBrush(Qt::white);
    p.drawRect(QRectF(7, 4, 10, 6));
    p.setBrush(QColor(0xd0, 0xd8, 0xe4));
    p.drawRect(QRectF(7.5, 13.5, 9, 6.5));
}

void drawPrint(QPainter& p) {
    p.setPen(QPen(QColor(0x50, 0x50, 0x58), 1));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(7, 3.5, 10, 6));
    p.setBrush(QColor(0x78, 0x7c, 0x86));
    p.drawRoundedRect(QRectF(3.5, 9.5, 17, 8), 2, 2);
    p.setBrush(Qt::white);
    p.drawRect(QRectF(7, 14.5, 10, 6.5));
    p.drawLine(QPointF(9, 17), QPointF(15, 17));
}

void drawHelp(QPainter& p) {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x2f, 0x7d, 0xd1));
    p.drawEllipse(QRectF(2.5, 2.5, 19, 19));
    p.setPen(Qt::white);
    QFont font = p.font();
    font.setPixelSize(15);
    font.setBold(true);
    p.setFont(font);
    p.drawText(QRectF(2.5, 2.5, 19, 19), Qt::AlignCenter, QStringLiteral("?"));
}

QIcon iconFor(ToolbarIcon icon) {
    // drawHelp is the starting value, so the Help case needs no assignment and any value the
    // switch does not name still gets a picture.
    void (*draw)(QPainter&) = drawHelp;
    switch (icon) {
    case ToolbarIcon::Open:
        draw = drawOpen;
        break;
    case ToolbarIcon::Save:
        draw = drawSave;
        break;
    case ToolbarIcon::Print:
        draw = drawPrint;
        break;
    case ToolbarIcon::Help:
        break;
    }
    QIcon result;
    // The same drawing is painted at 24 and at 48, so the icon has a picture to hand at a doubled
    // display scale as well as at the plain one.
    for (int size : {24, 48}) {
        result.addPixmap(paintedPicture(size, 24, draw));
    }
    return result;
}

} // namespace

QToolBar* addWindowToolbar(QMainWindow* window, const std::vector<ToolbarTool>& tools) {
    auto* toolbar = new QToolBar(window);
    toolbar->setObjectName(QStringLiteral("Toolbar1"));
    toolbar->setMovable(false);
    toolbar->setFloatable(false);
    // Counted with a pre-increment from zero, so four tools give Toolbar1Button1 to
    // Toolbar1Button4 in list order, whatever icons they carry.
    int position = 0;
    for (const ToolbarTool& tool : tools) {
        QAction* action = toolbar->addAction(iconFor(tool.icon), tool.tip);
        action->setToolTip(tool.tip);
        // The window is the connection's context, so the tool's function is no longer called once
        // the window is destroyed.
        QObject::connect(action, &QAction::triggered, window, tool.action);
        // The name goes on the button the toolbar made for the action, not on the action itself.
        toolbar->widgetForAction(action)->setObjectName(
            QStringLiteral("Toolbar1Button%1").arg(++position));
    }
    window->addToolBar(toolbar);
    return toolbar;
}

} // namespace vizadivu
