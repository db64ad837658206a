/*
 * Prints plain lines or positioned text through Qt. Each job first gets a printer from
 * preparePrinter: the PDF file when one was given, the default printer when one is installed,
 * otherwise whatever the print dialog returns. A painter then draws on that printer, starting new
 * pages as needed, and the job succeeds when ending the painter succeeds. The font comes from the
 * caller's family list, with Japanese and monospaced fallbacks.
 */
#include "shell/qt_printer_port.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <algorithm>

namespace vizadivu {
namespace {

// The first installed family of the preferred ones, else a Japanese monospaced gothic font.
QString availableFamily(const std::vector<std::string>& families) {
    const QStringList installed = QFontDatabase::families();
    for (const std::string& family : families) {
        const QString name = QString::fromStdString(family);
        // Names are compared without regard to case, so a caller's "noto sans cjk jp" still finds
        // the installed family.
        if (installed.contains(name, Qt::CaseInsensitive)) {
            return name;
        }
    }
    for (const char* fallback : {"Noto Sans Mono CJK JP", "Noto Sans CJK JP", "monospace"}) {
        if (installed.contains(QLatin1String(fallback), Qt::CaseInsensitive)) {
            return QLatin1String(fallback);
        }
    }
    // When none of the named families is installed, the system's fixed-pitch font is used.
    return QFontDatabase::systemFont(QFontDatabase::FixedFont).family();
}

// The scale at which a layout of this size fits the printable area: 1 when it fits already.
double fittingScale(const QSizeF& printable, double layoutWidth, double layoutHeight) {
    double scale = 1;
    if (layoutWidth > printable.width()) {
        // Example: a 2000-pixel-wide layout on a 1500-pixel printable width gives 0.75; if the
        // height ratio were 0.6, the smaller value would win, and one scale keeps the proportions.
        scale = printable.width() / layoutWidth;
    }
    if (layoutHeight > printable.height()) {
        scale = std::min(scale, printable.height() / layoutHeight);
    }
    return scale;
}

} // namespace

std::unique_ptr<QPrinter> QtPrinterPort::preparePrinter() {
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    if (pdfFile_) {
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(QString::fromStdString(pdfFile_->string()));
        // A PDF target skips both the default-printer check and the dialog.
        return printer;
    }
    if (!QPrinterInfo::defaultPrinter().isNull()) {
        return printer;
    }
    // The dialog appears only when no default printer exists; cancelling it makes the job fail.
    QPrintDialog dialog(printer.get(), QApplication::activeWindow());
    dialog.setWindowTitle(QStringLiteral("印刷"));
    if (dialog.exec() != QDialog::Accepted) {
        return nullptr;
    }
    return printer;
}

bool QtPrinterPort::printLines(const std::vector<std::string>& lines) {
    const std::unique_ptr<QPrinter> printer = preparePrinter();
    if (!printer) {
        return false;
    }
    QPainter painter;
    if (!painter.begin(printer.get())) {
        return false;
    }
    // The empty list sends the font choice straight to the fallbacks, at 11 points.
    QFont font(availableFamily({}), 11);
    painter.setFont(font);
    const QFontMetricsF metrics(font, printer.get());
    // The metrics and the paint rectangle are both measured on the printer, so their heights share
    // device pixels.
    const double pageHeight = printer->pageLayout().paintRectPixels(printer->resolution()).height();
    double y = metrics.ascent();
    for (const std::string& line : lines) {
        // When a line's descent would pass the bottom of the page, a new page starts and the
        // baseline returns to one ascent below its top.
        if (y + metrics.descent() > pageHeight) {
            printer->newPage();
            y = metrics.ascent();
        }
        painter.drawText(QPointF(0, y), QString::fromStdString(line));
        y += metrics.lineSpacing();
    }
    return painter.end();
}

bool QtPrinterPort::printPositioned(const std::vector<PositionedText>& texts,
                                    const PrintFont& font) {
    // With nothing to print, the job reports success without preparing a printer or showing a
    // dialog.
    if (texts.empty()) {
        return true;
    }
    const std::unique_ptr<QPrinter> printer = preparePrinter();
    if (!printer) {
        return false;
    }
    QPainter painter;
    if (!painter.begin(printer.get())) {
        return false;
    }
    QFont printFont(availableFamily(font.families));
    printFont.setPointSizeF(font.pointSize);
    painter.setFont(printFont);
    const QFontMetricsF metrics(printFont, printer.get());
    // Columns are counted in widths of 'A', so positions line up only with a monospaced font.
    const double charWidth = metrics.horizontalAdvance(QLatin1Char('A'));
    const double lineHeight = metrics.height();
    const double scale =
        fittingScale(printer->pageLayout().paintRectPixels(printer->resolution()).size(),
                     font.pageWidths * charWidth, font.pageHeights * lineHeight);
    painter.scale(scale, scale);
    // Printing starts on the first text's page, and each higher page number adds page breaks. For
    // example, going from page 1 to page 3 calls newPage twice; a text with a lower page number is
    // drawn on the current page.
    int page = texts.front().page;
    for (const PositionedText& text : texts) {
        while (page < text.page) {
            printer->newPage();
            ++page;
        }
        const QString content = QString::fromStdString(text.text);
        // Each text ends at its right edge. Example: rightEdge 10, with 'A' 50 pixels wide and the
        // text 120 pixels wide, starts at 500 − 120 = 380.
        const double left = text.rightEdge * charWidth - metrics.horizontalAdvance(content);
        // top counts rows, and the baseline sits one ascent below the top of the row.
        painter.drawText(QPointF(left, text.top * lineHeight + metrics.ascent()), content);
    }
    return painter.end();
}

} // namespace vizadivu
