/*
 * Passes text to and from the system clipboard through Qt, converting between std::string and
 * QString as UTF-8.
 */
#include "shell/qt_clipboard_port.h"

#include <QClipboard>
#include <QGuiApplication>

namespace vizadivu {

void QtClipboardPort::setText(const std::string& text) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    clipboard->setText(QString::fromStdString(text));
}

std::string QtClipboardPort::readText() const {
    return QGuiApplication::clipboard()->text().toStdString();
}

} // namespace vizadivu
