#pragma once

#include <QString>
#include <functional>
#include <vector>

class QMainWindow;
class QToolBar;

namespace vizadivu {

enum class ToolbarIcon { Open, Save, Print, Help };

struct ToolbarTool {
    ToolbarIcon icon;
    QString tip;
    std::function<void()> action;
};

// Adds the window's toolbar "Toolbar1"; its buttons are known by their position, as the
// toolbar numbers them: Toolbar1Button1, Toolbar1Button2 …
QToolBar* addWindowToolbar(QMainWindow* window, const std::vector<ToolbarTool>& tools);

} // namespace vizadivu
