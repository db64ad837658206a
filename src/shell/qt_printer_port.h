#pragma once

#include "common/ports/printer_port.h"

#include <memory>

class QPrinter;

namespace vizadivu {

// Prints on the default printer; when none is installed, the print dialog lets the user
// choose one or print to a PDF file.
class QtPrinterPort : public PrinterPort {
  public:
    bool printLines(const std::vector<std::string>& lines) override;
    bool printPositioned(const std::vector<PositionedText>& texts, const PrintFont& font) override;

  private:
    // A printer ready for a job, or nothing when the user cancelled the dialog.
    std::unique_ptr<QPrinter> preparePrinter();
};

} // namespace vizadivu
