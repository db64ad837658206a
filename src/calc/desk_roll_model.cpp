/*
 * Presents the roll as a flat Qt list, with row 0 being the oldest line the model knows. The
 * constructor takes a snapshot of the roll's first serial, end serial and clear count. refresh
 * compares that snapshot with the roll's current values and emits a reset, row removals at the
 * top, or row insertions at the bottom, so attached views move only what changed. data reads each
 * line from the roll by its row position.
 */
#include "calc/desk_roll_model.h"

#include "calc/desk_roll.h"

namespace vizadivu {

DeskRollModel::DeskRollModel(const DeskRoll& roll, QObject* parent)
    : QAbstractListModel(parent), roll_(roll), first_(roll.firstSerial()), end_(roll.endSerial()),
      clears_(roll.clearCount()) {}

int DeskRollModel::rowCount(const QModelIndex& parent) const {
    // The row count is the serial span end_ − first_. Any valid parent gets zero rows, which keeps
    // the model a flat list.
    return parent.isValid() ? 0 : static_cast<int>(end_ - first_);
}

QVariant DeskRollModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount()) {
        return {};
    }
    const DeskFigure& line = roll_.line(static_cast<std::size_t>(index.row()));
    switch (role) {
    case Qt::DisplayRole:
        return QString::fromStdString(DeskRoll::shownText(line));
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
    case kResultRole:
        return line.kind == DeskFigure::Kind::Result;
    default:
        return {};
    }
}

void DeskRollModel::refresh() {
    // A clear, or a roll whose oldest line lies past everything the view knows, cannot be
    // described as row moves, so the whole model resets.
    if (roll_.clearCount() != clears_ || roll_.firstSerial() > end_) {
        beginResetModel();
        first_ = roll_.firstSerial();
        end_ = roll_.endSerial();
        clears_ = roll_.clearCount();
        endResetModel();
        return;
    }
    if (roll_.firstSerial() > first_) {
        // Example: if first_ is 10 and the roll's first serial is now 13, rows 0 to 2 are removed.
        // This runs before the insertion below, so that step counts rows from the new first_.
        beginRemoveRows({}, 0, static_cast<int>(roll_.firstSerial() - first_) - 1);
        first_ = roll_.firstSerial();
        endRemoveRows();
    }
    if (roll_.endSerial() > end_) {
        // New rows go after the last known one. Example: with first_ 13, end_ 20 and the roll's
        // end at 22, rows 7 and 8 are inserted.
        beginInsertRows({}, static_cast<int>(end_ - first_),
                        static_cast<int>(roll_.endSerial() - first_) - 1);
        end_ = roll_.endSerial();
        endInsertRows();
    }
}

} // namespace vizadivu
