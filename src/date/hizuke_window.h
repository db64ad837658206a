#pragma once

#include "date/date_calculator.h"

#include <QPointer>
#include <QWidget>
#include <array>

class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;

namespace vizadivu {

struct AppContext;
class EIGYOBI;

// The date calculator window: two date boxes with their detail labels and zodiac pictures,
// the day-count box and the calculation buttons. It turns keys and clicks into calculator
// actions and shows the calculator's screen; date warnings beep and show a "Check" box.
class HIZUKE : public QWidget {
    Q_OBJECT

  public:
    explicit HIZUKE(AppContext& context);

    // The becoming-active step: every zodiac picture is hidden (ETO, ETO2).
    void becomeActive();

  protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    // The detail labels and the 13 pictures (12 animals and a blank) of one date.
    struct SideWidgets {
        QLabel* date = nullptr;
        QLabel* era = nullptr;
        QLabel* weekday = nullptr;
        QLabel* zodiac = nullptr;
        // The weekday and the holiday's name on a holiday, empty on other days.
        QLabel* holiday = nullptr;
        QString holidayCaption;
        std::array<QLabel*, 13> pictures{};
    };

    void buildMenu(QGridLayout* grid);
    void openBusinessDays();
    void buildDateRows(QGridLayout* grid);
    SideWidgets buildSide(QGridLayout* grid, int row, const char* const names[5],
                          const char* pictureArray, const QString& caption);
    void buildDayCountRow(QGridLayout* grid);
    void buildButtons(QGridLayout* grid);
    void buildHints(QGridLayout* grid);
    QLabel* makeLabel(const char* name, const QString& caption);
    QLabel* makeValueLabel(const char* name);
    QLineEdit* makeBox(const char* name);
    QPushButton* makeButton(const char* name, const QString& caption, void (HIZUKE::*action)());

    bool handleBoxKey(QLineEdit* box, int windowsKeyCode);
    void confirm(DateSide side, ConfirmKey key);
    void enterDayCount();
    void calculateElapsedDays();
    void calculateAddedDays();
    void reset();
    void goBack();
    void endProgram();
    void apply(const DateOutcome& outcome);
    void showScreen();
    static void showSide(const SideDisplay& shown, const SideWidgets& widgets);
    void moveFocus(DateFocus focus);

    AppContext& context_;
    DateCalculator calculator_;
    SideWidgets start_;
    SideWidgets calc_;
    QLineEdit* text1_ = nullptr;
    QLineEdit* text2_ = nullptr;
    QLineEdit* text3_ = nullptr;
    QLabel* label8_ = nullptr;
    QLabel* label16_ = nullptr;
    QPushButton* command1_ = nullptr;
    QPushButton* command2_ = nullptr;
    QPushButton* command5_ = nullptr;
    // The business-day window, made on first use and kept with this window.
    QPointer<EIGYOBI> eigyobi_;
};

} // namespace vizadivu
