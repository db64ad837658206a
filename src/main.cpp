#include "calc/desk_shared_state.h"
#include "calc/vizadivu_window.h"
#include "date/hizuke_window.h"
#include "formula/suusiki_window.h"
#include "shell/app_context.h"
#include "shell/app_folders.h"
#include "shell/platform_choice.h"
#include "shell/program_pictures.h"
#include "shell/qt_clipboard_port.h"
#include "shell/qt_clock_port.h"
#include "shell/qt_document_port.h"
#include "shell/qt_file_dialog_port.h"
#include "shell/qt_message_box_port.h"
#include "shell/qt_printer_port.h"
#include "shell/qt_process_port.h"
#include "shell/qt_sound_port.h"
#include "tape/kasan_window.h"
#include "tape/tape_memory.h"
#include "timer/big_window.h"
#include "timer/menu_window.h"
#include "timer/ongen_window.h"
#include "timer/stopw_window.h"
#include "timer/timer_shared_state.h"
#include "timer/tm1_window.h"
#include "timer/tm2_window.h"

#include <QApplication>
#include <cstdlib>
#include <string>
#include <vector>

using namespace vizadivu;

namespace {

// The tools' values that outlive their windows, kept for the whole run.
struct ToolValues {
    DeskSharedState desk;
    TimerSharedState timer;
    TapeMemory tape;
};

// Every window of the suite by name, so that no window needs another's header.
void registerWindows(Navigator& navigator, ToolValues& values) {
    DeskSharedState& desk = values.desk;
    TimerSharedState& timer = values.timer;
    TapeMemory& tape = values.tape;
    navigator.registerWindow("VIZadivu",
                             [&desk](AppContext& context) { return new VIZadivu(context, desk); });
    navigator.registerWindow("HIZUKE", [](AppContext& context) { return new HIZUKE(context); });
    navigator.registerWindow("SUUSIKI", [](AppContext& context) { return new SUUSIKI(context); });
    navigator.registerWindow("KASAN",
                             [&tape](AppContext& context) { return new KASAN(context, tape); });
    navigator.registerWindow("TM1",
                             [&timer](AppContext& context) { return new TM1(context, timer); });
    navigator.registerWindow("TM2",
                             [&timer](AppContext& context) { return new TM2(context, timer); });
    navigator.registerWindow("STOPW", [](AppContext& context) { return new STOPW(context); });
    navigator.registerWindow("MENU",
                             [&timer](AppContext& context) { return new MENU(context, timer); });
    navigator.registerWindow("BIG",
                             [&timer](AppContext& context) { return new BIG(context, timer); });
    navigator.registerWindow("ONGEN",
                             [&timer](AppContext& context) { return new ONGEN(context, timer); });
}

} // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv, argv + argc);
    if (const auto platform =
            preferredPlatform(arguments, std::getenv("QT_QPA_PLATFORM"), std::getenv("DISPLAY"))) {
        qputenv("QT_QPA_PLATFORM", QByteArray::fromStdString(*platform));
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("vizadivu"));
    QGuiApplication::setDesktopFileName(QStringLiteral(VIZADIVU_APP_ID));
    QApplication::setWindowIcon(programIcon());
    QtClockPort clock;
    QtSoundPort sound;
    QtClipboardPort clipboard;
    QtDocumentPort documents;
    QtMessageBoxPort messages;
    QtFileDialogPort fileDialogs;
    QtPrinterPort printer;
    QtProcessPort processes;
    const AppFolders folders =
        chooseAppFolders(QCoreApplication::applicationDirPath().toStdString(),
                         userDataFolder(std::getenv("XDG_DATA_HOME"), std::getenv("HOME")));
    AppContext context(folders, AppPorts{clock, sound, clipboard, documents, messages, fileDialogs,
                                         printer, processes});
    if (!folders.problem.empty()) {
        messages.show("VO電卓DX", folders.problem, MessageIcon::Warning);
    }
    ToolValues values;
    registerWindows(context.navigator, values);
    context.navigator.show("VIZadivu");
    return app.exec();
}
