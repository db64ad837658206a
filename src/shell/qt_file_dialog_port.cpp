#include "shell/qt_file_dialog_port.h"

#include "shell/file_filter.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QStringList>

namespace vizadivu {
namespace {

std::optional<std::string> run(const FileDialogRequest& request, QFileDialog::AcceptMode mode) {
    QFileDialog dialog(QApplication::activeWindow(), QString::fromStdString(request.title),
                       QString::fromStdString(request.initialFolder));
    dialog.setAcceptMode(mode);
    dialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile
                                                       : QFileDialog::AnyFile);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    const QStringList filters = qtFileFilters(QString::fromStdString(request.filter));
    if (!filters.isEmpty()) {
        dialog.setNameFilters(filters);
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
