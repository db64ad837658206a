#include "shell/app_context.h"
#include "shell/app_folders.h"
#include "shell/application_setup.h"
#include "shell/platform_choice.h"
#include "shell/qt_ports.h"
#include "suite_windows.h"

#include <QApplication>
#include <cstdlib>
#include <string>
#include <vector>

using namespace vizadivu;

int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv, argv + argc);
    if (const auto platform =
            preferredPlatform(arguments, std::getenv("QT_QPA_PLATFORM"), std::getenv("DISPLAY"))) {
        qputenv("QT_QPA_PLATFORM", QByteArray::fromStdString(*platform));
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("vizadivu"));
    QGuiApplication::setDesktopFileName(QStringLiteral(VIZADIVU_APP_ID));
    setUpApplication(app);
    QtPorts ports;
    const AppFolders folders =
        chooseAppFolders(QCoreApplication::applicationDirPath().toStdString(),
                         userDataFolder(std::getenv("XDG_DATA_HOME"), std::getenv("HOME")));
    AppContext context(folders, ports.all());
    if (!folders.problem.empty()) {
        ports.messages.show("VO電卓DX", folders.problem, MessageIcon::Warning);
    }
    ToolValues values;
    registerSuiteWindows(context.navigator, values);
    context.navigator.show("VIZadivu");
    return app.exec();
}
