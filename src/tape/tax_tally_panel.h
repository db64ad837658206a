#pragma once

#include "tape/tax_tally.h"

#include <QGroupBox>
#include <array>
#include <optional>

class QComboBox;
class QLabel;
class QPushButton;

namespace vizadivu {

// The panel "税率別集計" beside the tape: for each tax class on the tape its total, the tax on
// that total and the amounts without and with tax, then the sums; and the tape's two tax
// choices (内税/外税, the rounding).
class TaxTallyPanel : public QGroupBox {
    Q_OBJECT

  public:
    explicit TaxTallyPanel(QWidget* parent);

    // Nothing: an amount too large to tally.
    void showTally(const std::optional<TaxTally>& tally);
    void showChoices(TaxChoices choices);
    TaxChoices choices() const;

  signals:
    void choicesChanged(TaxChoices choices);
    void copyRequested();

  private:
    // The labels of one line: name, total, tax, without tax, with tax.
    using LineLabels = std::array<QLabel*, 5>;

    void fillLine(const LineLabels& labels, const TallyLine* line);

    // One line per class in the order of kTaxClasses, then the sum line.
    std::array<LineLabels, 4> lines_{};
    QLabel* unavailable_ = nullptr;
    QComboBox* inclusion_ = nullptr;
    QComboBox* rounding_ = nullptr;
};

} // namespace vizadivu
