/*
 * Opens a local file with the desktop's associated application; a missing file returns false
 * without asking the desktop.
 */
#include "shell/qt_document_port.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QUrl>

namespace vizadivu {

bool QtDocumentPort::open(const std::string& path) {
    const QString file = QString::fromStdString(path);
    if (!QFileInfo::exists(file)) {
        return false;
    }
    return QDesktopServices::openUrl(QUrl::fromLocalFile(file));
}

} // namespace vizadivu
