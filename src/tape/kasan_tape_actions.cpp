#include "common/atomic_file.h"
#include "common/number_pattern.h"
#include "shell/app_context.h"
#include "tape/kasan_window.h"
#include "tape/pasted_rows.h"
#include "tape/tape_grid_model.h"
#include "tape/tape_print_layout.h"
#include "tape/tape_sheet.h"
#include "tape/tape_texts.h"
#include "tape/tax_tally_panel.h"

#include <QLineEdit>
#include <QMenu>

// The adding machine's ways to and from files, the printer and other programs.
namespace vizadivu {

// An opened file replaces the tape, so unsaved rows get the same question as leaving.
void KASAN::openTapeFile() {
    if (!mayDiscardTape()) {
        return;
    }
    tape_.markFileUsed();
    const std::optional<std::string> chosen = context_.ports.fileDialogs.chooseFileToOpen(
        {"ﾌｧｲﾙを開く", context_.appFolder.string(), std::string(kTapeFileFilter), {}});
    if (chosen) {
        std::optional<TapeFileContents> contents = readTapeFile(*chosen);
        const std::string disagreement = contents ? reconcileTapeTotal(*contents) : std::string();
        if (contents && tape_.load(*contents)) {
            gridModel_->amountsReplaced();
            scrollGridTo(1);
            context_.ports.sound.beep();
            showTotals();
            showPrevious();
            if (!disagreement.empty()) {
                warn(disagreement);
            }
        } else {
            warn(kTapeOpenError);
        }
    }
    focusEntry();
}

bool KASAN::saveTapeFile() {
    tape_.markFileUsed();
    const std::optional<std::string> chosen = context_.ports.fileDialogs.chooseFileToSave(
        {"名前を付けて保存", context_.appFolder.string(), std::string(kTapeFileFilter), {}});
    const bool saved = chosen && writeTapeFile(*chosen, tape_.fileContents());
    if (saved) {
        tape_.markSaved();
    } else if (chosen) {
        warn(kTapeSaveError);
    }
    focusEntry();
    return saved;
}

// The rows, then the total and the count as the window shows them, then the tally by tax
// rate while its panel is shown.
void KASAN::printTape() {
    std::vector<PositionedText> printout = tapePrintout(memory_.valueList, tape_.count());
    if (tape_.count() > 0) {
        std::vector<TapePrintLine> closing = tapeTotalLines(tape_.total(), tape_.count());
        const std::optional<TaxTally> tally = tape_.taxTally();
        if (!taxPanel_->isHidden() && tally) {
            const std::vector<TapePrintLine> tallyLines = tallyPrintLines(*tally);
            closing.insert(closing.end(), tallyLines.begin(), tallyLines.end());
        }
        appendPrintLines(printout, tape_.count(), closing);
    }
    context_.ports.printer.printPositioned(printout, tapePrintFont());
    closePanel(picture2_);
}

// A pasted number is typed into the box as its plain digits; a pasted column is offered as
// rows; any other text is pasted as it stands, as typing it would.
void KASAN::pasteIntoEntry() {
    const std::string text = context_.ports.clipboard.readText();
    const PastedRows rows = readPastedRows(text);
    if (rows.severalLines) {
        offerRows(rows);
    } else if (rows.amounts.size() == 1) {
        text1_->insert(QString::fromStdString(plainDecimal(rows.amounts.front())));
    } else {
        text1_->insert(
            QString::fromStdString(text).remove(QLatin1Char('\r')).remove(QLatin1Char('\n')));
    }
    focusEntry();
}

// The box's own menu, with its paste going the same way as Ctrl+V.
void KASAN::showEntryMenu(const QPoint& at) {
    QMenu* menu = text1_->createStandardContextMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    if (auto* paste = menu->findChild<QAction*>(QStringLiteral("edit-paste"))) {
        paste->disconnect();
        connect(paste, &QAction::triggered, this, &KASAN::pasteIntoEntry);
    }
    menu->popup(text1_->mapToGlobal(at));
}

// Asks before adding the readable lines; lines left out are named in one message after.
void KASAN::offerRows(const PastedRows& rows) {
    std::string leftOut = unreadableLinesMessage(rows.unreadableLines);
    if (!rows.amounts.empty()) {
        if (!context_.ports.messages.askOkCancel(std::string(kTapeMessageTitle),
                                                 std::to_string(rows.amounts.size()) +
                                                     std::string(kTapeRowsQuestion),
                                                 MessageIcon::Question)) {
            return;
        }
        const int firstRow = tape_.count() + 1;
        const std::size_t added = tape_.appendAll(rows.amounts);
        if (added > 0) {
            showRowsFrom(firstRow);
        }
        if (added < rows.amounts.size()) {
            leftOut += (leftOut.empty() ? "" : "\n") + std::to_string(rows.amounts.size() - added) +
                       std::string(kTapeRowsLeftOut);
        }
    }
    if (!leftOut.empty()) {
        warn(leftOut);
    }
}

void KASAN::copyTape() {
    context_.ports.clipboard.setText(tapeAsTabText(tape_));
    focusEntry();
}

void KASAN::exportCsv() {
    const std::optional<std::string> chosen = context_.ports.fileDialogs.chooseFileToSave(
        {std::string(kTapeCsvTitle), context_.appFolder.string(), std::string(kTapeCsvFilter), {}});
    if (chosen && !writeFileAtomically(withCsvExtension(*chosen), tapeAsCsv(tape_))) {
        warn(kTapeSaveError);
    }
    focusEntry();
}

} // namespace vizadivu
