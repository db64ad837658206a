#include "shell/display_guard.h"

#include "shell/display_failure.h"

#include <QString>
#include <QtGlobal>
#include <cstdlib>
#include <cstring>
#include <string>
#include <unistd.h>
#include <vector>

namespace vizadivu {
namespace {

QtMessageHandler previousHandler = nullptr;

// A message kept back while Qt looks for a display.
struct HeldMessage {
    QtMsgType type;
    const char* category;
    QString text;
};

DisplayFailure& failure() {
    static DisplayFailure heard;
    return heard;
}

// Messages of the platform that started, passed on once it stands; those of the platforms
// given up before it belong to the report only.
std::vector<HeldMessage>& held() {
    static std::vector<HeldMessage> messages;
    return messages;
}

void guardedHandler(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type == QtFatalMsg) {
        const std::string report =
            failure().report(std::getenv("DISPLAY"), std::getenv("WAYLAND_DISPLAY"));
        [[maybe_unused]] const ssize_t written =
            ::write(STDERR_FILENO, report.data(), report.size());
        ::_exit(1);
    }
    if (failure().heard(message.toStdString())) {
        held().clear();
        return;
    }
    held().push_back({type, context.category, message});
}

} // namespace

DisplayGuard::DisplayGuard() {
    previousHandler = qInstallMessageHandler(guardedHandler);
}

DisplayGuard::~DisplayGuard() {
    qInstallMessageHandler(previousHandler);
    for (const HeldMessage& message : held()) {
        // The platform plugin's own lines about its connection would only confuse.
        if (previousHandler &&
            !(message.category && std::strncmp(message.category, "qt.qpa", 6) == 0)) {
            previousHandler(message.type, QMessageLogContext(nullptr, 0, nullptr, message.category),
                            message.text);
        }
    }
    held().clear();
}

} // namespace vizadivu
