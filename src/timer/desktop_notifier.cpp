#include "timer/desktop_notifier.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QHash>
#include <QStringList>
#include <QVariantMap>

namespace vizadivu {
namespace {

const QString kService = QStringLiteral("org.freedesktop.Notifications");
const QString kPath = QStringLiteral("/org/freedesktop/Notifications");

// The newest notice of a key: the server's id once its answer is in. A notice withdrawn or
// replaced before its id came is closed when the id comes.
struct Notice {
    quint64 serial = 0;
    uint id = 0;
};

QHash<QString, Notice>& notices() {
    static QHash<QString, Notice> shown;
    return shown;
}

void close(uint id) {
    QDBusMessage call = QDBusMessage::createMethodCall(kService, kPath, kService,
                                                       QStringLiteral("CloseNotification"));
    call << id;
    QDBusConnection::sessionBus().send(call);
}

void remember(const QString& key, quint64 serial, uint id) {
    const auto notice = notices().find(key);
    if (notice == notices().end() || notice->serial != serial) {
        close(id);
        return;
    }
    notice->id = id;
}

} // namespace

bool DesktopNotifier::notify(const QString& key, const QString& summary, const QString& body) {
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        return false;
    }
    withdraw(key);
    QDBusMessage call =
        QDBusMessage::createMethodCall(kService, kPath, kService, QStringLiteral("Notify"));
    // Critical urgency: an alarm's notice stays until the user has seen it. The desktop entry
    // lets the desktop show it with the program's name and icon and group it with the program.
    const QVariantMap hints{{QStringLiteral("urgency"), QVariant::fromValue(uchar{2})},
                            {QStringLiteral("category"), QStringLiteral("x-vizadivu.alarm")},
                            {QStringLiteral("desktop-entry"), QStringLiteral(VIZADIVU_APP_ID)}};
    call << QStringLiteral("VO電卓DX") << uint{0} << QStringLiteral("appointment-soon") << summary
         << body << QStringList{} << hints << int{-1};
    static quint64 serials = 0;
    const quint64 serial = ++serials;
    notices().insert(key, Notice{serial, 0});
    auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(call));
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished,
                     [key, serial](QDBusPendingCallWatcher* answered) {
                         const QDBusPendingReply<uint> reply = *answered;
                         if (reply.isValid()) {
                             remember(key, serial, reply.value());
                         }
                         answered->deleteLater();
                     });
    return true;
}

void DesktopNotifier::withdraw(const QString& key) {
    const auto notice = notices().find(key);
    if (notice == notices().end()) {
        return;
    }
    if (notice->id != 0) {
        close(notice->id);
    }
    notices().erase(notice);
}

} // namespace vizadivu
