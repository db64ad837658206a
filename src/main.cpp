#include "calc/vizadivu_window.h"
#include "date/hizuke_window.h"
#include "formula/suusiki_window.h"
#include "shell/app_context.h"
#include "shell/qt_clipboard_port.h"
#include "shell/qt_clock_port.h"
#include "shell/qt_document_port.h"
#include "shell/qt_file_dialog_port.h"
#include "shell/qt_message_box_port.h"
#include "shell/qt_printer_port.h"
#include "shell/qt_process_port.h"
#include "shell/qt_sound_port.h"
#include "tape/kasan_window.h"
#include "timer/big_window.h"
#include "timer/menu_window.h"
#include "timer/ongen_window.h"
#include "timer/stopw_window.h"
#include "timer/tm1_window.h"
#include "timer/tm2_window.h"

#include <QApplication>

using namespace vizadivu;

namespace {

// Every window of the suite by name, so that no window needs another's header.
void registerWindows(Navigator& navigator) {
    navigator.registerWindow("VIZadivu", [](AppContext& context) { return new VIZadivu(context); });
    navigator.registerWindow("HIZUKE", [](AppContext& context) { return new HIZUKE(context); });
    navigator.registerWindow("SUUSIKI", [](AppContext& context) { return new SUUSIKI(context); });
    navigator.registerWindow("KASAN", [](AppContext& context) { return new KASAN(context); });
    navigator.registerWindow("TM1", [](AppContext& context) { return new TM1(context); });
    navigator.registerWindow("TM2", [](AppContext& context) { return new TM2(context); });
    navigator.registerWindow("STOPW", [](AppContext& context) { return new STOPW(context); });
    navigator.registerWindow("MENU", [](AppContext& context) { return new MENU(context); });
    navigator.registerWindow("BIG", [](AppContext& context) { return new BIG(context); });
    navigator.registerWindow("ONGEN", [](AppContext& context) { return new ONGEN(context); });
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QtClockPort clock;
    QtSoundPort sound;
    QtClipboardPort clipboard;
    QtDocumentPort documents;
    QtMessageBoxPort messages;
    QtFileDialogPort fileDialogs;
    QtPrinterPort printer;
    QtProcessPort processes;
    AppContext context(
        QCoreApplication::applicationDirPath().toStdString(),
        AppPorts{clock, sound, clipboard, documents, messages, fileDialogs, printer, processes});
    registerWindows(context.navigator);
    context.navigator.show("VIZadivu");
    return app.exec();
}
