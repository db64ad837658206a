#pragma once

#include "formula/formula_box_editing.h"
#include "formula/formula_session.h"

#include <QMainWindow>

class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

namespace vizadivu {

struct AppContext;

// The formula and function calculator: a formula box with keypad, function and variable
// buttons, the list of the 26 slots, the answer, formula files, the printout and two help
// panels. The session holds the state; this window shows it and forwards the user's acts.
class SUUSIKI : public QMainWindow {
    Q_OBJECT

  public:
    explicit SUUSIKI(AppContext& context);

    // The becoming-active steps: run when the window is shown.
    void becomeActive();

  protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void buildToolbar();
    QWidget* buildEntryArea();
    QWidget* buildKeypad();
    QWidget* buildFunctions();
    QWidget* buildVariables();
    QWidget* buildCommands();
    void buildHelpPanels();
    void placePanels();

    void insertText(const QString& text);
    void deleteBeforeCursor();
    void deleteAfterCursor();
    int editPosition() const;
    void showEdit(const BoxEdit& edit);
    void clearEntry();
    void calculate();
    void calculateFromList();
    void evaluate(const QString& formula);
    void selectSlot(int slot);
    void clearAllSlots();
    void openFormulaFile();
    void saveFormulaFile();
    void printSlots();
    void showFunctionHelp();
    void showUsageHelp();
    void back();

    void showSlots();
    void showBox();
    void focusBoxAtEnd();
    void tellAboutSlotFile();
    void warn(const char* message);

    AppContext& context_;
    FormulaSession session_;

    QLineEdit* text2_ = nullptr;
    QComboBox* combo1_ = nullptr;
    QLabel* label1_ = nullptr;
    QLabel* label2_ = nullptr;
    QFrame* picture1_ = nullptr;
    QLabel* label4_ = nullptr;
    QPushButton* command39_ = nullptr;
    QFrame* picture2_ = nullptr;
    QLabel* label5_ = nullptr;
    QPushButton* command40_ = nullptr;
};

} // namespace vizadivu
