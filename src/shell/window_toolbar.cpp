#include "shell/window_toolbar.h"

#include <QAction>
#include <QIcon>
#include <QMainWindow>
#include <QStyle>
#include <QToolBar>

namespace vizadivu {
namespace {

QIcon iconFor(ToolbarIcon icon, const QStyle* style) {
    switch (icon) {
    case ToolbarIcon::Open:
        return style->standardIcon(QStyle::SP_DialogOpenButton);
    case ToolbarIcon::Save:
        return style->standardIcon(QStyle::SP_DialogSaveButton);
    case ToolbarIcon::Print:
        return QIcon::fromTheme(QStringLiteral("document-print"),
                                style->standardIcon(QStyle::SP_FileDialogDetailedView));
    case ToolbarIcon::Help:
        break;
    }
    return style->standardIcon(QStyle::SP_DialogHelpButton);
}

} // namespace

QToolBar* addWindowToolbar(QMainWindow* window, const std::vector<ToolbarTool>& tools) {
    auto* toolbar = new QToolBar(window);
    toolbar->setObjectName(QStringLiteral("Toolbar1"));
    toolbar->setMovable(false);
    toolbar->setFloatable(false);
    int position = 0;
    for (const ToolbarTool& tool : tools) {
        QAction* action = toolbar->addAction(iconFor(tool.icon, window->style()), tool.tip);
        action->setToolTip(tool.tip);
        QObject::connect(action, &QAction::triggered, window, tool.action);
        toolbar->widgetForAction(action)->setObjectName(
            QStringLiteral("Toolbar1Button%1").arg(++position));
    }
    window->addToolBar(toolbar);
    return toolbar;
}

} // namespace vizadivu
