#pragma once

#include <QAbstractListModel>
#include <cstdint>

namespace vizadivu {

class DeskRoll;

// The roll's lines for a list view. It follows the roll by its serial numbers, so a key
// press moves only the lines that fell off the top and the ones it added.
class DeskRollModel : public QAbstractListModel {
  public:
    // True for a result line, which gets its rule drawn above it.
    static constexpr int kResultRole = Qt::UserRole + 1;

    DeskRollModel(const DeskRoll& roll, QObject* parent);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

    // Catches up with the roll.
    void refresh();

  private:
    const DeskRoll& roll_;
    std::uint64_t first_ = 0;
    std::uint64_t end_ = 0;
    std::uint64_t clears_ = 0;
};

} // namespace vizadivu
