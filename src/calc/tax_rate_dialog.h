#pragma once

#include <QDialog>
#include <optional>

class QLineEdit;

namespace vizadivu {

class MessageBoxPort;

// "その他の税率": asks for a rate from 0 to 99.99 with up to two decimals. Anything else is
// refused with a message and the dialog stays open; Cancel changes nothing.
class TaxRateDialog : public QDialog {
  public:
    TaxRateDialog(double currentRate, MessageBoxPort& messages, QWidget* parent);

    // The accepted rate.
    std::optional<double> rate() const { return rate_; }

  private:
    void tryAccept();

    MessageBoxPort& messages_;
    QLineEdit* text1_ = nullptr;
    std::optional<double> rate_;
};

} // namespace vizadivu
