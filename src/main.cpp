/*
 * Answers --help, --version and bad arguments before Qt or a display is touched. It then prepares
 * the process, picks a platform and builds the QApplication under a DisplayGuard. After that it
 * chooses the folders and builds the application context from them and the Qt ports. It tells the
 * user of any folder notice or problem, opens the suite's main window and runs Qt's event loop.
 */
#include "common/atomic_file.h"
#include "shell/app_context.h"
#include "shell/app_folders.h"
#include "shell/application_setup.h"
#include "shell/command_line.h"
#include "shell/display_guard.h"
#include "shell/platform_choice.h"
#include "shell/qt_ports.h"
#include "shell/running_copies.h"
#include "shell/standard_keys.h"
#include "shell/utf8_locale.h"
#include "suite_windows.h"

#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

using namespace vizadivu;

int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv, argv + argc);
    // Answered before Qt is started, so a terminal without a display gets them too.
    const CommandLineAnswer answer = readCommandLine(arguments, VIZADIVU_VERSION);
    if (answer.exitStatus) {
        std::fputs(answer.standardOutput.c_str(), stdout);
        std::fputs(answer.standardError.c_str(), stderr);
        return *answer.exitStatus;
    }
    ignoreFileSizeLimitSignal();
    useUtf8Locale();
    // Qt reads QT_QPA_PLATFORM when the QApplication is made, so the choice must be in the
    // environment before the next lines run.
    if (const auto platform =
            preferredPlatform(arguments, std::getenv("QT_QPA_PLATFORM"), std::getenv("DISPLAY"))) {
        qputenv("QT_QPA_PLATFORM", QByteArray::fromStdString(*platform));
    }
    // The guard lives only around the QApplication's construction: reset right after, it hands on
    // the held messages of the platform that started.
    std::optional<DisplayGuard> guard(std::in_place);
    QApplication app(argc, argv);
    guard.reset();
    QApplication::setApplicationName(QStringLiteral("vizadivu"));
    QGuiApplication::setDesktopFileName(QStringLiteral(VIZADIVU_APP_ID));
    setUpApplication(app);
    QtPorts ports;
    const AppFolders folders =
        chooseAppFolders(QCoreApplication::applicationDirPath().toStdString(),
                         userDataFolder(std::getenv("XDG_DATA_HOME"), std::getenv("HOME")));
    AppContext context(folders, ports.all());
    installStandardKeys(context);
    if (!folders.notice.empty()) {
        ports.messages.show("VO電卓DX", folders.notice, MessageIcon::Information);
    }
    if (!folders.problem.empty()) {
        ports.messages.show("VO電卓DX", folders.problem, MessageIcon::Warning);
    }
    removeStaleTemporaryFiles(context.appFolder);
    const RunningCopies copies(context.appFolder);
    ToolValues values;
    registerSuiteWindows(context.navigator, values);
    setOffFromEarlierCopies(context.navigator.show("VIZadivu"), copies.earlierCopies());
    return app.exec();
}
