#pragma once

#include "shell/app_context.h"
#include "support/fake_clipboard.h"
#include "support/fake_clock.h"
#include "support/fake_documents.h"
#include "support/fake_file_dialogs.h"
#include "support/fake_messages.h"
#include "support/fake_printer.h"
#include "support/fake_processes.h"
#include "support/fake_sound.h"
#include "support/temp_folder.h"

namespace vizadivu {

// An application over a fresh temporary application folder, with every port faked.
// Register the windows a test needs with `app.context.navigator.registerWindow`.
class TestApp {
  public:
    TestApp()
        : context(folder.path(), AppPorts{clock, sound, clipboard, documents, messages, fileDialogs,
                                          printer, processes}) {}

    TempFolder folder;
    FakeClock clock;
    FakeSound sound;
    FakeClipboard clipboard;
    FakeDocuments documents;
    FakeMessages messages;
    FakeFileDialogs fileDialogs;
    FakePrinter printer;
    FakeProcesses processes;
    AppContext context;
};

} // namespace vizadivu
