#pragma once

#include "tape/adding_tape.h"

#include <QMainWindow>
#include <array>
#include <vector>

class QAction;
class QButtonGroup;
class QFrame;
class QLabel;
class QLineEdit;
class QPoint;
class QPushButton;
class QTableView;

namespace vizadivu {

struct AppContext;
struct TapeMemory;
struct PastedRows;
class TapeGridModel;
class TaxTallyPanel;

// The adding machine: amounts typed into the entry box are appended to the tape in the
// grid and added to the total; the toolbar saves, opens and prints the tape.
class KASAN : public QMainWindow {
    Q_OBJECT

  public:
    // `memory` holds the tape values that outlive this window.
    KASAN(AppContext& context, TapeMemory& memory);

    // The becoming-active steps: run when the window is shown.
    void becomeActive();

  protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    void buildToolbar();
    void buildMenus();
    QWidget* buildTapeArea(QWidget* parent);
    QTableView* buildGrid(QWidget* parent);
    QWidget* buildSideArea(QWidget* parent);
    void buildPanels();
    void placePanels();
    void openPanel(QFrame* panel, QWidget* focus);
    void closePanel(QFrame* panel);
    void coverControls();

    void confirmEntry();
    void showAppendedRow();
    void showRowsFrom(int firstRow);
    void clearTape();
    void showTotals();
    void showPrevious();
    void scrollGridTo(int tapeRow);
    void focusEntry();

    void openTapeFile();
    // False when the tape was not saved: the dialog was cancelled or the file not written.
    bool saveTapeFile();
    bool mayDiscardTape();
    void showPrintPanel();
    void printTape();
    void back();

    void pasteIntoEntry();
    void showEntryMenu(const QPoint& at);
    void offerRows(const PastedRows& rows);
    void copyTape();
    void exportCsv();

    void warn(std::string_view message);

    QWidget* buildClassChoice(QWidget* parent);
    void buildTaxMenu();
    void buildTaxPanel(QWidget* parent);
    void restoreTallyShown();
    void chooseNextClass(TaxClass taxClass);
    int targetRow() const;
    void changeRowClass(int row, TaxClass taxClass);
    void showRowMenu(const QPoint& at);
    void setTallyShown(bool shown);
    void showPanelBeside(bool shown);
    void showTally();
    void copyTally();

    AppContext& context_;
    TapeMemory& memory_;
    AddingTape tape_;
    bool shownBefore_ = false;

    QLineEdit* text1_ = nullptr;
    QLabel* label1_ = nullptr;
    QTableView* grid_ = nullptr;
    TapeGridModel* gridModel_ = nullptr;
    QLabel* label2_ = nullptr;
    QLabel* label5_ = nullptr;
    QLabel* label4_ = nullptr;
    QLabel* label6_ = nullptr;
    QFrame* picture1_ = nullptr;
    QLabel* label3_ = nullptr;
    QFrame* picture2_ = nullptr;
    QPushButton* command5_ = nullptr;
    QPushButton* command7_ = nullptr;
    std::vector<QWidget*> coveredAreas_;
    QButtonGroup* classChoice_ = nullptr;
    std::array<QAction*, 3> nextClassActions_{};
    QAction* showTallyAction_ = nullptr;
    TaxTallyPanel* taxPanel_ = nullptr;
};

} // namespace vizadivu
