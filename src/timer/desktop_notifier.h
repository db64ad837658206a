#pragma once

#include <QString>

namespace vizadivu {

// Desktop notifications through the freedesktop notification service on the session bus.
// Window managers often refuse to raise a window that asks for it, so a ringing alarm also
// tells the desktop, which shows the notice wherever the user is. Each notice has a key (one
// per alarm), so the window can withdraw it once the user has stopped that alarm.
class DesktopNotifier {
  public:
    // Sends the notification without waiting for an answer, in place of the key's earlier
    // one; false when no session bus is reachable (the alarm still rings and raises its
    // window).
    static bool notify(const QString& key, const QString& summary, const QString& body);
    // Takes the key's notice off the desktop, if one is shown or on its way.
    static void withdraw(const QString& key);
};

} // namespace vizadivu
