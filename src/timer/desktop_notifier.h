#pragma once

#include <QString>

namespace vizadivu {

// Desktop notifications through the freedesktop notification service on the session bus.
// Window managers often refuse to raise a window that asks for it, so a ringing alarm also
// tells the desktop, which shows the notice wherever the user is.
class DesktopNotifier {
  public:
    // Sends the notification without waiting for an answer; false when no session bus is
    // reachable (the alarm still rings and raises its window).
    static bool notify(const QString& summary, const QString& body);
};

} // namespace vizadivu
