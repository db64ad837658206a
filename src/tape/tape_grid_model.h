#pragma once

#include <QAbstractTableModel>

namespace vizadivu {

class AddingTape;

// The grid of the adding machine as a view of the tape: the header row "NO", then one row
// per possible tape row with its number and, for rows on the tape, its amount after the
// mark of its tax class.
class TapeGridModel : public QAbstractTableModel {
    Q_OBJECT

  public:
    TapeGridModel(const AddingTape& tape, QObject* parent);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    // Tape row i is grid row i - 1 of the model (row 0 of the grid is its header).
    static int modelRow(int tapeRow) { return tapeRow - 1; }

    // The tape gained its rows from firstTapeRow to its last.
    void rowsAppended(int firstTapeRow);
    // The row's tax class changed.
    void rowChanged(int tapeRow);
    // The amounts were replaced: a clear or an opened file.
    void amountsReplaced();

  private:
    const AddingTape& tape_;
};

} // namespace vizadivu
