// Photographs the suite's own windows for the manual: each window is opened offscreen in a
// throw-away application folder, as the program opens it, and saved as OUTPUT/NAME.png.
// Usage: window_pictures OUTPUT
#include "shell/app_context.h"
#include "shell/qt_ports.h"
#include "suite_windows.h"

#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QPixmap>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>

using namespace vizadivu;

namespace {

// Lets the window lay itself out and its clocks tick once.
void settle() {
    QEventLoop loop;
    QTimer::singleShot(400, &loop, &QEventLoop::quit);
    loop.exec();
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc != 2) {
        return 2;
    }
    const QDir output(QString::fromLocal8Bit(argv[1]));
    QTemporaryDir folder;
    if (!output.mkpath(QStringLiteral(".")) || !folder.isValid()) {
        return 1;
    }
    QtPorts ports;
    AppContext context(std::filesystem::path(folder.path().toStdString()), ports.all());
    ToolValues values;
    registerSuiteWindows(context.navigator, values);
    // A message box would wait for a click that never comes.
    QTimer closeMessages;
    QObject::connect(&closeMessages, &QTimer::timeout, [] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            modal->close();
        }
    });
    closeMessages.start(100);
    for (const char* name : {"VIZadivu", "SUUSIKI", "HIZUKE", "KASAN", "MENU", "TM1", "TM2",
                             "STOPW", "BIG", "ONGEN"}) {
        QWidget* window = context.navigator.show(name);
        if (!window) {
            return 1;
        }
        settle();
        if (!window->grab().save(output.filePath(QStringLiteral("%1.png").arg(name)))) {
            return 1;
        }
        window->hide();
        window->deleteLater();
        settle();
    }
    return 0;
}
