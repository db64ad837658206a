#include "shell/running_copies.h"

#include "shell/window_setup.h"

#include <QCryptographicHash>
#include <QDir>
#include <QStandardPaths>
#include <QWidget>

namespace vizadivu {
namespace {

// Each running copy holds one numbered lock; a copy that ended, even by a crash, no longer
// holds its own.
constexpr int kMostCopies = 16;

QString lockPath(const std::filesystem::path& dataFolder, int number) {
    const QByteArray folder = QByteArray::fromStdString(dataFolder.string());
    const QString hash = QString::fromLatin1(
        QCryptographicHash::hash(folder, QCryptographicHash::Sha1).toHex().left(12));
    QString place = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (place.isEmpty()) {
        place = QDir::tempPath();
    }
    return QDir(place).filePath(QStringLiteral("vizadivu-%1-%2.lock").arg(hash).arg(number));
}

} // namespace

RunningCopies::RunningCopies(const std::filesystem::path& dataFolder) {
    for (int number = 0; number < kMostCopies; ++number) {
        auto lock = std::make_unique<QLockFile>(lockPath(dataFolder, number));
        if (lock->tryLock(0)) {
            lock_ = std::move(lock);
            earlier_ = number;
            return;
        }
    }
    earlier_ = kMostCopies;
}

void setOffFromEarlierCopies(QWidget* window, int earlierCopies) {
    if (earlierCopies <= 0 || !window) {
        return;
    }
    // About a title bar's height, so each earlier window's title stays in view.
    const int step = twips(450);
    window->move(window->pos() + QPoint(step, step) * earlierCopies);
    keepOnScreen(window);
}

} // namespace vizadivu
