/*
 * Starts a program, named or given by path, detached and with no arguments, and returns whether it
 * started.
 */
#include "shell/qt_process_port.h"

#include <QProcess>

namespace vizadivu {

bool QtProcessPort::startDetached(const std::string& program) {
    return QProcess::startDetached(QString::fromStdString(program), {});
}

} // namespace vizadivu
