#pragma once

#include "common/never_silent_sound.h"
#include "shell/app_ports.h"
#include "shell/qt_clipboard_port.h"
#include "shell/qt_clock_port.h"
#include "shell/qt_document_port.h"
#include "shell/qt_file_dialog_port.h"
#include "shell/qt_message_box_port.h"
#include "shell/qt_printer_port.h"
#include "shell/qt_process_port.h"
#include "shell/qt_sound_port.h"

namespace vizadivu {

// Every platform service as Qt provides it, for a real run of the windows.
struct QtPorts {
    QtClockPort clock;
    QtSoundPort player;
    NeverSilentSound sound{player}; // an alarm whose file cannot play still beeps
    QtClipboardPort clipboard;
    QtDocumentPort documents;
    QtMessageBoxPort messages;
    QtFileDialogPort fileDialogs;
    QtPrinterPort printer;
    QtProcessPort processes;

    AppPorts all() {
        return {clock, sound, clipboard, documents, messages, fileDialogs, printer, processes};
    }
};

} // namespace vizadivu
