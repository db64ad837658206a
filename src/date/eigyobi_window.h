#pragma once

#include "date/business_days.h"

#include <QWidget>
#include <optional>
#include <string_view>

class QCheckBox;
class QGridLayout;
class QLineEdit;
class QSpinBox;
class QTableWidget;

namespace vizadivu {

struct AppContext;

// The business-day window: business days between two dates with the calendar days and
// days off beside them, the n-th business day after or before a date, the year-end rule
// kept in its own data file, and one year's holidays with copy as tab-separated lines.
class EIGYOBI : public QWidget {
    Q_OBJECT

  public:
    // A window of its own that stays with the window it was opened from.
    EIGYOBI(AppContext& context, QWidget* owner);

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    QWidget* buildPeriodGroup();
    QWidget* buildReachGroup();
    QWidget* buildHolidayGroup();
    QLineEdit* makeBox(const char* name);
    QLineEdit* makeResult(const char* name);
    QWidget* makeButton(const char* name, const QString& caption, void (EIGYOBI::*action)());

    void calculatePeriod();
    void calculateReachedDay();
    void copyPeriod();
    void copyReachedDay();
    void showHolidays();
    void copyHolidays();
    void changeYearEndRule(bool yearEndOff);
    void loadYearEndRule();
    BusinessDayRule rule() const;
    std::optional<CivilDate> readDate(QLineEdit* box);
    void warn(std::string_view message, QLineEdit* box);
    void placeBesideOwner();
    void closeWindow();

    AppContext& context_;
    QWidget* owner_;
    QLineEdit* fromBox_ = nullptr;
    QLineEdit* toBox_ = nullptr;
    QLineEdit* businessDays_ = nullptr;
    QLineEdit* calendarDays_ = nullptr;
    QLineEdit* daysOff_ = nullptr;
    QLineEdit* startBox_ = nullptr;
    QLineEdit* countBox_ = nullptr;
    QLineEdit* reached_ = nullptr;
    QCheckBox* yearEnd_ = nullptr;
    QSpinBox* year_ = nullptr;
    QTableWidget* holidays_ = nullptr;
    std::optional<BusinessDayCount> period_;
};

} // namespace vizadivu
