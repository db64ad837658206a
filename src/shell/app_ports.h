#pragma once

#include "common/ports/clipboard_port.h"
#include "common/ports/clock_port.h"
#include "common/ports/document_port.h"
#include "common/ports/file_dialog_port.h"
#include "common/ports/message_box_port.h"
#include "common/ports/printer_port.h"
#include "common/ports/process_port.h"
#include "common/ports/sound_port.h"

namespace vizadivu {

// The outside world as the windows see it: Qt implementations in the program, fakes in tests.
struct AppPorts {
    ClockPort& clock;
    SoundPort& sound;
    ClipboardPort& clipboard;
    DocumentPort& documents;
    MessageBoxPort& messages;
    FileDialogPort& fileDialogs;
    PrinterPort& printer;
    ProcessPort& processes;
};

} // namespace vizadivu
