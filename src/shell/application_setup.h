#pragma once

class QApplication;

namespace vizadivu {

// What every window and dialog of the program shares: Qt's own dialogs and buttons speak
// Japanese (when the distribution's Qt translations are installed) and carry the program's
// icon. Returns false when the Japanese translations could not be loaded.
bool setUpApplication(QApplication& app);

} // namespace vizadivu
