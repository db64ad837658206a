/*
 * Builds the group box that shows a tally by tax rate as a grid of labels: one fixed line per tax
 * class, then a sums line, with the two tax choices and a copy button below. showTally fills or
 * hides each line through fillLine. showChoices and choices convert between TaxChoices and the
 * combo boxes by index. The user's choices and copy clicks leave the panel only as the
 * choicesChanged and copyRequested signals.
 */
#include "tape/tax_tally_panel.h"

#include "tape/tape_widgets.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace vizadivu {
namespace {

using namespace tape_widgets;

constexpr const char* kHeadings[] = {"税率", "対象額", "消費税", "税抜", "税込"};

QComboBox* choiceBox(QWidget* parent, const char* name, std::initializer_list<const char*> items) {
    auto* box = named(new QComboBox(parent), name);
    for (const char* item : items) {
        box->addItem(QString::fromUtf8(item));
    }
    return box;
}

} // namespace

TaxTallyPanel::TaxTallyPanel(QWidget* parent) : QGroupBox(QStringLiteral("税率別集計"), parent) {
    setObjectName(QStringLiteral("TaxTally"));
    auto* table = new QGridLayout;
    for (int column = 0; column < 5; ++column) {
        auto* heading = new QLabel(QString::fromUtf8(kHeadings[column]), this);
        heading->setAlignment(column == 0 ? Qt::AlignLeft : Qt::AlignRight);
        table->addWidget(heading, 0, column);
    }
    // Grid row 0 holds the headings, so line n sits in row n + 1; its cells are named
    // "Tally<line>_<column>" and kept in lines_ for fillLine.
    for (std::size_t line = 0; line < lines_.size(); ++line) {
        for (int column = 0; column < 5; ++column) {
            const QString name = QStringLiteral("Tally%1_%2").arg(line).arg(column);
            auto* cell = new QLabel(this);
            cell->setObjectName(name);
            cell->setAlignment(column == 0 ? Qt::AlignLeft | Qt::AlignVCenter
                                           : Qt::AlignRight | Qt::AlignVCenter);
            if (column > 0) {
                cell->setMinimumWidth(twips(1300));
            }
            table->addWidget(cell, static_cast<int>(line) + 1, column);
            lines_[line][static_cast<std::size_t>(column)] = cell;
        }
    }
    // Hidden until showTally gets no tally.
    unavailable_ =
        label(this, "TallyUnavailable", QStringLiteral("金額が大きすぎて集計できません！"));
    unavailable_->hide();

    // The items are in the order of the enum values, since showChoices and choices convert by
    // index.
    inclusion_ = choiceBox(this, "TaxInclusion", {"外税", "内税"});
    rounding_ = choiceBox(this, "TaxRounding", {"切り捨て", "四捨五入", "切り上げ"});
    QPushButton* copy = button(this, "CopyTally", QStringLiteral("コピー"));
    auto* choicesRow = new QHBoxLayout;
    choicesRow->addWidget(inclusion_);
    choicesRow->addWidget(rounding_);
    choicesRow->addStretch();
    choicesRow->addWidget(copy);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(table);
    layout->addWidget(unavailable_);
    layout->addLayout(choicesRow);
    layout->addStretch();

    const auto changed = [this] { emit choicesChanged(choices()); };
    // activated is emitted only for the user's choice, not for setCurrentIndex, so showChoices
    // never emits choicesChanged.
    connect(inclusion_, &QComboBox::activated, this, changed);
    connect(rounding_, &QComboBox::activated, this, changed);
    connect(copy, &QPushButton::clicked, this, &TaxTallyPanel::copyRequested);
}

void TaxTallyPanel::showTally(const std::optional<TaxTally>& tally) {
    unavailable_->setVisible(!tally);
    // Each class keeps its own line at its index in kTaxClasses whether or not the tally lists it;
    // a class without rows leaves found null, and its line is hidden.
    for (std::size_t index = 0; index < kTaxClasses.size(); ++index) {
        const TallyLine* found = nullptr;
        if (tally) {
            for (const TallyLine& line : tally->classes) {
                found = line.taxClass == kTaxClasses[index] ? &line : found;
            }
        }
        fillLine(lines_[index], found);
    }
    // The last line is the sums; it is hidden too when the tally is unavailable.
    fillLine(lines_.back(), tally ? &tally->sum : nullptr);
}

void TaxTallyPanel::fillLine(const LineLabels& labels, const TallyLine* line) {
    const ScaledAmount figures[] = {line ? line->total : 0, line ? line->tax : 0,
                                    line ? line->withoutTax : 0, line ? line->withTax : 0};
    // With a null line, every cell is cleared and hidden.
    labels[0]->setText(line ? qs(tallyLineName(*line)) : QString());
    for (std::size_t column = 1; column < labels.size(); ++column) {
        labels[column]->setText(line ? qs(scaledAmountText(figures[column - 1], true)) : QString());
    }
    for (QLabel* cell : labels) {
        cell->setVisible(line != nullptr);
    }
}

void TaxTallyPanel::showChoices(TaxChoices choices) {
    inclusion_->setCurrentIndex(static_cast<int>(choices.inclusion));
    rounding_->setCurrentIndex(static_cast<int>(choices.rounding));
}

TaxChoices TaxTallyPanel::choices() const {
    return {static_cast<TaxInclusion>(inclusion_->currentIndex()),
            static_cast<TaxRounding>(rounding_->currentIndex())};
}

} // namespace vizadivu
