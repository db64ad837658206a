#include "shell/qt_sound_port.h"

#include <QApplication>

namespace vizadivu {

void QtSoundPort::playFile(const std::string&) {}

void QtSoundPort::beep() {
    QApplication::beep();
}

} // namespace vizadivu
