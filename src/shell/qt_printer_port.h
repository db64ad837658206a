#pragma once

#include "common/ports/printer_port.h"

#include <filesystem>
#include <memory>
#include <optional>

class QPrinter;

namespace vizadivu {

// Prints on the default printer; when none is installed, the print dialog lets the user
// choose one or print to a PDF file.
class QtPrinterPort : public PrinterPort {
  public:
    QtPrinterPort() = default;
    // Prints every job into this PDF file instead, without a printer or a dialog.
    explicit QtPrinterPort(std::filesystem::path pdfFile) : pdfFile_(std::move(pdfFile)) {}

    bool printLines(const std::vector<std::string>& lines) override;
    bool printPositioned(const std::vector<PositionedText>& texts, const PrintFont& font) override;

  private:
    // A printer ready for a job, or nothing when the user cancelled the dialog.
    std::unique_ptr<QPrinter> preparePrinter();

    std::optional<std::filesystem::path> pdfFile_;
};

} // namespace vizadivu
