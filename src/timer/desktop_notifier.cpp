#include "timer/desktop_notifier.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QStringList>
#include <QVariantMap>

namespace vizadivu {

bool DesktopNotifier::notify(const QString& summary, const QString& body) {
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        return false;
    }
    QDBusMessage call = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.Notifications"),
        QStringLiteral("/org/freedesktop/Notifications"),
        QStringLiteral("org.freedesktop.Notifications"), QStringLiteral("Notify"));
    // Critical urgency: an alarm's notice stays until the user has seen it.
    const QVariantMap hints{{QStringLiteral("urgency"), QVariant::fromValue(uchar{2})},
                            {QStringLiteral("category"), QStringLiteral("x-vizadivu.alarm")}};
    call << QStringLiteral("VO電卓DX") << uint{0} << QStringLiteral("appointment-soon") << summary
         << body << QStringList{} << hints << int{-1};
    return bus.send(call);
}

} // namespace vizadivu
