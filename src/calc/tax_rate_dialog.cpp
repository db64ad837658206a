/*
 * A dialog with one entry field, filled in advance with the current rate in its display form. OK
 * runs tryAccept, which parses the text. On success it stores the rate and accepts; on failure it
 * shows a warning and selects the text again while the dialog stays open. Cancel rejects, and
 * rate() holds a value only after an accepted entry.
 */
#include "calc/tax_rate_dialog.h"

#include "calc/tax_rate.h"
#include "common/ports/message_box_port.h"
#include "shell/window_setup.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace vizadivu {
namespace {

constexpr const char* kTitle = "その他の税率";

} // namespace

TaxRateDialog::TaxRateDialog(double currentRate, MessageBoxPort& messages, QWidget* parent)
    : QDialog(parent), messages_(messages) {
    setObjectName(QStringLiteral("ZEIRITU"));
    setWindowTitle(QString::fromUtf8(kTitle));

    auto* label1 = new QLabel(QStringLiteral("税率（0～99.99）:"), this);
    label1->setObjectName(QStringLiteral("Label1"));
    text1_ = new QLineEdit(QString::fromStdString(taxRateText(currentRate)), this);
    text1_->setObjectName(QStringLiteral("Text1"));
    text1_->setMaxLength(10);
    label1->setBuddy(text1_);
    auto* label2 = new QLabel(QStringLiteral("%"), this);
    label2->setObjectName(QStringLiteral("Label2"));
    auto* entry = new QHBoxLayout;
    entry->addWidget(label1);
    entry->addWidget(text1_, 1);
    entry->addWidget(label2);

    const auto makeButton = [this](const char* name, const QString& caption) {
        auto* button = new QPushButton(caption, this);
        button->setObjectName(QLatin1String(name));
        button->setMinimumSize(dialogButtonSize());
        return button;
    };
    QPushButton* ok = makeButton("Command1", QStringLiteral("OK"));
    // As the default button, OK also answers Enter pressed in the field.
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &TaxRateDialog::tryAccept);
    QPushButton* cancel = makeButton("Command2", QStringLiteral("キャンセル"));
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(entry);
    layout->addLayout(buttons);
    finishWindow(this);
    // The filled-in rate starts selected, so typing replaces it.
    text1_->selectAll();
    moveFocusVisibly(text1_);
}

void TaxRateDialog::tryAccept() {
    // rate_ is overwritten on every attempt, so it holds a value only when accept() follows.
    rate_ = parseTaxRate(text1_->text().toStdString());
    if (!rate_) {
        messages_.show(kTitle, "税率は 0 から 99.99 までの数で、小数は 2 桁までにしてください！",
                       MessageIcon::Warning);
        text1_->selectAll();
        moveFocusVisibly(text1_);
        return;
    }
    accept();
}

} // namespace vizadivu
