/*
 * Opens the manual asset through the document port and warns the user when that fails.
 */
#include "shell/manual.h"

#include "shell/app_context.h"

#include <QWidget>

namespace vizadivu {

void openManual(AppContext& context, const QWidget* window) {
    const std::string manual = context.assetFile("ZIDURIRODE.pdf").string();
    if (!context.ports.documents.open(manual)) {
        // The warning takes its title from the window, so `window` must not be null whenever
        // opening fails.
        context.ports.messages.show(window->windowTitle().toStdString(),
                                    "マニュアルを開けませんでした！\n" + manual,
                                    MessageIcon::Warning);
    }
}

} // namespace vizadivu
