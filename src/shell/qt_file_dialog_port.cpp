/*
 * Shows Qt's own non-native file dialog for both open and save requests, each going through
 * choose. choose picks the starting folder from a memory kept per filter, fits the detail columns
 * and sets the mode and name filters. When the user accepts, it records the chosen file's folder
 * under the same filter and returns the path. Cancelling, or an empty selection, returns nothing
 * and leaves the memory as it was.
 */
#include "shell/qt_file_dialog_port.h"

#include "shell/file_filter.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QScreen>
#include <QStringList>
#include <QTreeView>
#include <algorithm>

namespace vizadivu {
namespace {

// An empty request title falls back to the usual open or save caption for the mode.
QString titleOf(const FileDialogRequest& request, QFileDialog::AcceptMode mode) {
    if (!request.title.empty()) {
        return QString::fromStdString(request.title);
    }
    return mode == QFileDialog::AcceptOpen ? QStringLiteral("ﾌｧｲﾙを開く")
                                           : QStringLiteral("名前を付けて保存");
}

// Widens the list's columns to what they hold once the folder is read, and the dialog with
// them, so that no name, size, kind or date is cut.
void showColumnsWhole(QFileDialog& dialog) {
    dialog.setViewMode(QFileDialog::Detail);
    // The lookup finds the list by its object name inside Qt's non-native dialog. If either the
    // list or the model is missing, the columns keep their default widths.
    auto* list = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
    auto* model = dialog.findChild<QFileSystemModel*>();
    if (!list || !model) {
        return;
    }
    // The dialog is captured by reference. The connection's context object is `list`, a child of
    // the dialog, so the connection is removed together with the dialog.
    QObject::connect(model, &QFileSystemModel::directoryLoaded, list, [&dialog, list] {
        int wanted = 0;
        for (int column = 0; column < list->header()->count(); ++column) {
            list->resizeColumnToContents(column);
            wanted += list->columnWidth(column);
        }
        const int room = list->viewport()->width();
        // Example: columns that want 700 pixels in a 500-pixel viewport make a 600-pixel dialog
        // 200 wider, so 800, though never wider than the screen's available width.
        if (wanted > room) {
            const int widest = dialog.screen()->availableGeometry().width();
            dialog.resize(std::min(dialog.width() + wanted - room, widest), dialog.height());
        }
    });
}

} // namespace

std::optional<std::string> QtFileDialogPort::choose(const FileDialogRequest& request, bool save) {
    const QFileDialog::AcceptMode mode = save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen;
    const auto last = lastFolders_.find(request.filter);
    // A remembered folder that no longer exists is passed over for the request's own initial
    // folder.
    const std::string folder =
        last != lastFolders_.end() && QDir(QString::fromStdString(last->second)).exists()
            ? last->second
            : request.initialFolder;
    // The dialog is parented to whichever window is active; when none is, it has no parent.
    QFileDialog dialog(QApplication::activeWindow(), titleOf(request, mode),
                       QString::fromStdString(folder));
    dialog.setObjectName(QStringLiteral("fileDialog"));
    dialog.setAcceptMode(mode);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    showColumnsWhole(dialog);
    const QString filter = QString::fromStdString(request.filter);
    if (mode == QFileDialog::AcceptOpen) {
        // In open mode only an existing file can be accepted.
        dialog.setFileMode(QFileDialog::ExistingFile);
        dialog.setNameFilters(openDialogFilters(filter));
    } else {
        // A name typed without an extension gets the tool's, so the open dialog lists it
        // again; the dialog asks before it replaces an existing file.
        dialog.setFileMode(QFileDialog::AnyFile);
        dialog.setDefaultSuffix(defaultSuffix(filter));
        const QStringList filters = qtFileFilters(filter);
        // An empty filter list leaves the dialog's name filters as they are.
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
    const QString chosen = dialog.selectedFiles().constFirst();
    // The memory is keyed by the raw filter string, so every request that uses the same filter
    // shares one folder.
    lastFolders_[request.filter] = QFileInfo(chosen).absolutePath().toStdString();
    return chosen.toStdString();
}

std::optional<std::string> QtFileDialogPort::chooseFileToOpen(const FileDialogRequest& request) {
    return choose(request, false);
}

std::optional<std::string> QtFileDialogPort::chooseFileToSave(const FileDialogRequest& request) {
    return choose(request, true);
}

} // namespace vizadivu
