#pragma once

#include "calc/desk_engine.h"
#include "shell/settings_record.h"

#include <QMainWindow>
#include <QPointer>
#include <map>
#include <memory>
#include <string>

class QAction;
class QActionGroup;
class QKeySequence;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QMenu;
class QMenuBar;
class QPushButton;
class QSlider;

namespace vizadivu {

struct AppContext;
class DeskRoll;
struct DeskSharedState;
class RollWindow;

// The desk calculator, the suite's start-up window and hub. It turns clicks and keys into
// engine operations and shows the engine's display; DIZOD.DAT keeps its place and layout.
class VIZadivu : public QMainWindow {
    Q_OBJECT

  public:
    // `desk` and `roll` hold the calculator values that outlive this window.
    VIZadivu(AppContext& context, DeskSharedState& desk, DeskRoll& roll);
    ~VIZadivu() override;

    // The becoming-active steps: run when shown and when our modal version window closes.
    void becomeActive();

  protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void buildDisplay();
    void buildKeypad();
    void buildSliders();
    void buildToolButtons();
    void buildMenus();
    void buildTaxMenu();
    void buildPricingMenu();
    void buildSelectorMenu();
    QAction* addKeyItem(QMenu* menu, const char* name, const QString& caption,
                        const QKeySequence& shortcut, DeskKey key);
    void startUp();

    bool typeIntoKeyBox(const QKeyEvent& keyEvent);
    bool typeIntoSelector(const QKeyEvent& keyEvent);
    void stepSelector(QSlider* selector, int step);
    void press(DeskKey key);
    void afterEngineStep();
    void enterFromRoll(double value);
    void openRoll();
    void loadTaxRate();
    void chooseTaxRate(double rate);
    void chooseOtherTaxRate();
    void showTaxRateChoice();
    void showEngineState();
    void fitDisplayFont();
    void applyLayout(bool big);
    void layOutControls(bool big);
    void storeWindowPosition();

    void saveSettingsOrSay();
    void exitWithSaving();
    void switchLayoutAndSave();
    void showVersion();
    void copyDisplay();
    // The clipboard's number typed into the entry; anything else only beeps.
    void paste();
    void openTool(const std::string& name);
    void focusKeyBox();

    QPushButton* button(const char* name) const;

    AppContext& context_;
    DeskSharedState& desk_;
    DeskRoll& roll_;
    DeskEngine engine_;
    SettingsRecord settings_;
    bool big_ = false;
    double displayPointSize_ = 15;

    QWidget* display_ = nullptr;
    QLabel* label1_ = nullptr;
    QLabel* label12_ = nullptr;
    QLabel* label13_ = nullptr;
    QLabel* label2_ = nullptr;
    QLabel* label17_ = nullptr;
    QLineEdit* text1_ = nullptr;
    QSlider* sld1_ = nullptr;
    QSlider* sld2_ = nullptr;
    QLabel* image1_ = nullptr;
    QLabel* image2_ = nullptr;
    QMenu* m4_ = nullptr;
    QMenu* displayMenu_ = nullptr;
    QMenuBar* secondMenuRow_ = nullptr;
    QActionGroup* taxRates_ = nullptr;
    QPointer<RollWindow> rollWindow_;
    std::map<std::string, QPushButton*> buttons_;
    std::vector<QLabel*> placeLabels_;
    std::vector<QLabel*> roundingLabels_;
};

} // namespace vizadivu
