/*
 * Presents the adding tape to Qt views as a table with a row for every tape row the capacity
 * allows and two columns, row numbers then amounts. The model only holds a reference to the tape
 * and reads it on each data call. After changing the tape, the window must call rowsAppended,
 * rowChanged or amountsReplaced. These emit dataChanged for the amount column alone, since the
 * number column never changes.
 */
#include "tape/tape_grid_model.h"

#include "common/number_pattern.h"
#include "tape/adding_tape.h"
#include "tape/tape_texts.h"

namespace vizadivu {
namespace {

constexpr int kNumberColumn = 0;
constexpr int kAmountColumn = 1;

} // namespace

TapeGridModel::TapeGridModel(const AddingTape& tape, QObject* parent)
    : QAbstractTableModel(parent), tape_(tape) {}

int TapeGridModel::rowCount(const QModelIndex& parent) const {
    // The row count is fixed at the capacity, so rows past the tape's count still exist but show a
    // number and an empty amount; no rows are ever inserted or removed.
    return parent.isValid() ? 0 : AddingTape::kCapacity;
}

int TapeGridModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : 2;
}

QVariant TapeGridModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) {
        return {};
    }
    if (role == Qt::TextAlignmentRole) {
        return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
    }
    if (role != Qt::DisplayRole) {
        return {};
    }
    // Model row 0 is tape row 1, the inverse of modelRow.
    const int tapeRow = index.row() + 1;
    if (index.column() == kNumberColumn) {
        return QString::fromStdString(formatNumber(tapeRow, kTapeCountPattern));
    }
    if (tapeRow > tape_.count()) {
        return QString();
    }
    const std::string amount = formatNumber(tape_.amount(tapeRow), kTapeAmountPattern);
    const std::string_view mark = taxClassMark(tape_.taxClass(tapeRow));
    return QString::fromStdString(mark.empty() ? amount : std::string(mark) + " " + amount);
}

QVariant TapeGridModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) {
        return QAbstractTableModel::headerData(section, orientation, role);
    }
    return section == kNumberColumn ? QStringLiteral("NO") : QString();
}

void TapeGridModel::rowsAppended(int firstTapeRow) {
    emit dataChanged(index(modelRow(firstTapeRow), kAmountColumn),
                     index(modelRow(tape_.count()), kAmountColumn), {Qt::DisplayRole});
}

void TapeGridModel::rowChanged(int tapeRow) {
    emit dataChanged(index(modelRow(tapeRow), kAmountColumn),
                     index(modelRow(tapeRow), kAmountColumn), {Qt::DisplayRole});
}

void TapeGridModel::amountsReplaced() {
    emit dataChanged(index(0, kAmountColumn), index(rowCount() - 1, kAmountColumn),
                     {Qt::DisplayRole});
}

} // namespace vizadivu
