#include "shell/qt_file_dialog_port.h"

#include "shell/file_filter.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QStringList>

namespace vizadivu {
namespace {

QString titleOf(const FileDialogRequest& request, QFileDialog::AcceptMode mode) {
    if (!request.title.empty()) {
        return QString::fromStdString(request.title);
    }
    return mode == QFileDialog::AcceptOpen ? QStringLiteral("ﾌｧｲﾙを開く")
                                           : QStringLiteral("名前を付けて保存");
}

std::optional<std::string> run(const FileDialogRequest& request, QFileDialog::AcceptMode mode) {
    QFileDialog dialog(QApplication::activeWindow(), titleOf(request, mode),
                       QString::fromStdString(request.initialFolder));
    dialog.setObjectName(QStringLiteral("fileDialog"));
    dialog.setAcceptMode(mode);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    const QString filter = QString::fromStdString(request.filter);
    if (mode == QFileDialog::AcceptOpen) {
        dialog.setFileMode(QFileDialog::ExistingFile);
        dialog.setNameFilters(openDialogFilters(filter));
    } else {
        // A name typed without an extension gets the tool's, so the open dialog lists it
        // again; the dialog asks before it replaces an existing file.
        dialog.setFileMode(QFileDialog::AnyFile);
        dialog.setDefaultSuffix(defaultSuffix(filter));
        const QStringList filters = qtFileFilters(filter);
        if (!filters.isEmpty()) {
            dialog.setNameFilters(filters);
        }
    }
    if (!request.defaultName.empty()) {
        dialog.selectFile(QString::fromStdString(request.defaultName));
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return std::nullopt;
    }
    return dialog.selectedFiles().constFirst().toStdString();
}

} // namespace

std::optional<std::string> QtFileDialogPort::chooseFileToOpen(const FileDialogRequest& request) {
    return run(request, QFileDialog::AcceptOpen);
}

std::optional<std::string> QtFileDialogPort::chooseFileToSave(const FileDialogRequest& request) {
    return run(request, QFileDialog::AcceptSave);
}

} // namespace vizadivu
