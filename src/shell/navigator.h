#pragma once

#include <functional>
#include <map>
#include <string>

class QWidget;

namespace vizadivu {

struct AppContext;

// Moves between the suite's windows, which it knows only by name ("VIZadivu", "MENU" …)
// through factories that the program registers at start. At most one tool window exists at
// a time: the target is shown first, then the window the user came from is destroyed.
class Navigator {
  public:
    using Factory = std::function<QWidget*(AppContext&)>;

    explicit Navigator(AppContext& context) : context_(context) {}

    void registerWindow(const std::string& name, Factory factory);
    bool hasWindow(const std::string& name) const;

    // Creates and shows the named window; nullptr when no such window is registered.
    QWidget* show(const std::string& name);
    // Shows the named window, then destroys `from` without running its close steps.
    QWidget* navigate(QWidget* from, const std::string& name);
    // Ends the program at once: no window's close steps run.
    void endProgram();

  private:
    AppContext& context_;
    std::map<std::string, Factory> factories_;
};

} // namespace vizadivu
