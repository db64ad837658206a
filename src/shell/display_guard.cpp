#include "shell/display_guard.h"

#include <QtGlobal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <unistd.h>

namespace vizadivu {
namespace {

QtMessageHandler previousHandler = nullptr;

std::string noDisplayLine() {
    const char* display = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    if ((!display || !*display) && (!wayland || !*wayland)) {
        return "画面に接続できません: DISPLAY が設定されていません / cannot connect to a display";
    }
    const std::string name = display && *display ? display : wayland;
    return "画面に接続できません: " + name + " に接続できません / cannot connect to the display " +
           name;
}

void guardedHandler(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type == QtFatalMsg) {
        const std::string line = noDisplayLine() + "\n";
        [[maybe_unused]] const ssize_t written = ::write(STDERR_FILENO, line.data(), line.size());
        ::_exit(1);
    }
    // The platform plugin's own lines about the failed connection would only confuse.
    if (context.category && std::strncmp(context.category, "qt.qpa", 6) == 0) {
        return;
    }
    if (previousHandler) {
        previousHandler(type, context, message);
    }
}

} // namespace

DisplayGuard::DisplayGuard() {
    previousHandler = qInstallMessageHandler(guardedHandler);
}

DisplayGuard::~DisplayGuard() {
    qInstallMessageHandler(previousHandler);
}

} // namespace vizadivu
