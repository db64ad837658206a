/*
 * A Qt window for business-day work: the business days in a period, the date a number of business
 * days away, and one year's list of holidays. A button, or Enter in the last box of a group, reads
 * the boxes with the date calculator's entry rules. It then calls the business-day functions under
 * the year-end check box's rule and writes the answer into read-only boxes. A warning beeps, shows
 * a message and returns the focus to the box to mend. The year-end choice is read from and written
 * to a data file, and changing it recomputes the answers already shown.
 */
#include "date/eigyobi_window.h"

#include "date/business_day_entries.h"
#include "date/date_entry.h"
#include "date/holiday_calendar.h"
#include "date/year_end_setting.h"
#include "shell/app_context.h"
#include "shell/program_pictures.h"
#include "shell/window_setup.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QShowEvent>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

namespace vizadivu {
namespace {

// The window's offset, in pixels, right of and below its owner's frame corner.
constexpr int kOffsetFromOwner = 40;

// The result rule matches the dynamic property that makeResult sets, giving answer boxes their
// read-only look.
const QString kStyleSheet = QStringLiteral(R"(
QPushButton { min-height: 24px; padding: 2px 10px; }
QLineEdit[result="true"] { background: palette(alternate-base); color: palette(text); }
QCheckBox::indicator { width: 20px; height: 20px; }
)");

// Passing the size converts exactly the view's characters, since a string_view needs no
// terminating null.
QString fromUtf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The label is parented, so Qt deletes it together with its group.
QLabel* caption(const QString& text, QWidget* parent) {
    return new QLabel(text, parent);
}

} // namespace

EIGYOBI::EIGYOBI(AppContext& context, QWidget* owner)
    : QWidget(owner, Qt::Window), context_(context), owner_(owner) {
    setObjectName(QStringLiteral("EIGYOBI"));
    setWindowTitle(QStringLiteral("営業日計算"));
    setWindowIcon(programIcon());
    setStyleSheet(kStyleSheet);

    // The groups are built before anything reads their widgets: loadYearEndRule needs yearEnd_,
    // and showHolidays needs year_ and holidays_.
    auto* column = new QVBoxLayout(this);
    // The window takes the layout's size and can't be resized.
    column->setSizeConstraint(QLayout::SetFixedSize);
    column->addWidget(buildPeriodGroup());
    column->addWidget(buildReachGroup());
    yearEnd_ = new QCheckBox(QStringLiteral("年末年始（12/29〜1/3）を休みにする"), this);
    yearEnd_->setObjectName(QStringLiteral("YearEndOff"));
    yearEnd_->setMinimumHeight(minimumControlPixels());
    column->addWidget(yearEnd_);
    column->addWidget(buildHolidayGroup());
    auto* closeRow = new QHBoxLayout;
    closeRow->addStretch();
    closeRow->addWidget(makeButton("CloseButton", QStringLiteral("閉じる"), &EIGYOBI::closeWindow));
    column->addLayout(closeRow);
    // Escape closes it, as it closes the roll and the dialogs.
    connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this,
            &EIGYOBI::closeWindow);

    // The stored choice is set before the toggled connection exists, so loading it neither writes
    // the file back nor recomputes anything.
    loadYearEndRule();
    connect(yearEnd_, &QCheckBox::toggled, this, &EIGYOBI::changeYearEndRule);
    const int thisYear = context_.ports.clock.now().date.year;
    // The current year is clamped into the years whose holidays are known.
    year_->setValue(std::clamp(thisYear, kFirstHolidayLawDay.year, kLastHolidayYear));
    // showHolidays is called directly because setValue emits no valueChanged when the year equals
    // the spin box's value, which after setRange is its minimum.
    showHolidays();
    finishWindow(this);
    moveFocusVisibly(fromBox_);
}

// Every date box gets this size and example placeholder; countBox_ replaces the placeholder
// afterwards.
QLineEdit* EIGYOBI::makeBox(const char* name) {
    auto* box = new QLineEdit(this);
    box->setObjectName(QLatin1String(name));
    box->setFixedWidth(110);
    box->setMinimumHeight(minimumControlPixels());
    box->setPlaceholderText(QStringLiteral("20250507"));
    return box;
}

QLineEdit* EIGYOBI::makeResult(const char* name) {
    auto* result = new QLineEdit(this);
    result->setObjectName(QLatin1String(name));
    result->setReadOnly(true);
    // The style sheet's result rule matches this property.
    result->setProperty("result", true);
    result->setMinimumHeight(minimumControlPixels());
    return result;
}

QWidget* EIGYOBI::makeButton(const char* name, const QString& caption, void (EIGYOBI::*action)()) {
    auto* button = new QPushButton(caption, this);
    button->setObjectName(QLatin1String(name));
    // Auto-default is off so a button doesn't take Enter; each box's returnPressed handles Enter
    // instead.
    button->setAutoDefault(false);
    connect(button, &QPushButton::clicked, this, action);
    return button;
}

QWidget* EIGYOBI::buildPeriodGroup() {
    auto* group = new QGroupBox(QStringLiteral("期間の営業日数（両端を含む）"), this);
    auto* grid = new QGridLayout(group);
    fromBox_ = makeBox("FromDate");
    toBox_ = makeBox("ToDate");
    businessDays_ = makeResult("BusinessDays");
    calendarDays_ = makeResult("CalendarDays");
    daysOff_ = makeResult("DaysOff");
    // The three counts are right-aligned so their digits line up.
    for (QLineEdit* result : {businessDays_, calendarDays_, daysOff_}) {
        result->setFixedWidth(70);
        result->setAlignment(Qt::AlignRight);
    }
    grid->addWidget(caption(QStringLiteral("開始日："), group), 0, 0);
    grid->addWidget(fromBox_, 0, 1);
    grid->addWidget(caption(QStringLiteral("終了日："), group), 0, 2);
    grid->addWidget(toBox_, 0, 3);
    grid->addWidget(
        makeButton("CountButton", QStringLiteral("営業日数計算"), &EIGYOBI::calculatePeriod), 0, 4,
        1, 2);
    grid->addWidget(caption(QStringLiteral("営業日："), group), 1, 0);
    grid->addWidget(businessDays_, 1, 1);
    grid->addWidget(caption(QStringLiteral("暦日："), group), 1, 2);
    grid->addWidget(calendarDays_, 1, 3);
    grid->addWidget(caption(QStringLiteral("休日："), group), 1, 4);
    grid->addWidget(daysOff_, 1, 5);
    grid->addWidget(makeButton("CopyPeriod", QStringLiteral("コピー"), &EIGYOBI::copyPeriod), 1, 6);
    // Enter in the first box moves on to the second, and Enter in the second box calculates.
    connect(fromBox_, &QLineEdit::returnPressed, this, [this] { moveFocusVisibly(toBox_); });
    connect(toBox_, &QLineEdit::returnPressed, this, &EIGYOBI::calculatePeriod);
    return group;
}

QWidget* EIGYOBI::buildReachGroup() {
    auto* group = new QGroupBox(QStringLiteral("営業日後・前の日付（起算日は数えない）"), this);
    auto* grid = new QGridLayout(group);
    startBox_ = makeBox("StartDate");
    countBox_ = makeBox("BusinessDayCount");
    // The placeholder shows that a negative count goes backwards.
    countBox_->setPlaceholderText(QStringLiteral("10 / -10"));
    reached_ = makeResult("ReachedDate");
    grid->addWidget(caption(QStringLiteral("起算日："), group), 0, 0);
    grid->addWidget(startBox_, 0, 1);
    grid->addWidget(caption(QStringLiteral("から"), group), 0, 2);
    grid->addWidget(countBox_, 0, 3);
    grid->addWidget(caption(QStringLiteral("営業日後（前はマイナス）"), group), 0, 4);
    grid->addWidget(
        makeButton("ReachButton", QStringLiteral("日付計算"), &EIGYOBI::calculateReachedDay), 0, 5);
    grid->addWidget(caption(QStringLiteral("日付："), group), 1, 0);
    grid->addWidget(reached_, 1, 1, 1, 3);
    grid->addWidget(makeButton("CopyReached", QStringLiteral("コピー"), &EIGYOBI::copyReachedDay),
                    1, 5);
    connect(startBox_, &QLineEdit::returnPressed, this, [this] { moveFocusVisibly(countBox_); });
    connect(countBox_, &QLineEdit::returnPressed, this, &EIGYOBI::calculateReachedDay);
    return group;
}

QWidget* EIGYOBI::buildHolidayGroup() {
    auto* group = new QGroupBox(QStringLiteral("祝日一覧"), this);
    auto* grid = new QGridLayout(group);
    year_ = new QSpinBox(group);
    year_->setObjectName(QStringLiteral("HolidayYear"));
    // The spin box accepts only the years whose holidays are known.
    year_->setRange(kFirstHolidayLawDay.year, kLastHolidayYear);
    year_->setSuffix(QStringLiteral(" 年"));
    year_->setMinimumHeight(minimumControlPixels());
    // Arrow keys and typing change the year; the spin arrows would be too small to click.
    year_->setButtonSymbols(QAbstractSpinBox::NoButtons);
    // Three columns, matching holidayColumns' date, weekday and name.
    holidays_ = new QTableWidget(0, 3, group);
    holidays_->setObjectName(QStringLiteral("HolidayList"));
    holidays_->setHorizontalHeaderLabels(
        {QStringLiteral("日付"), QStringLiteral("曜日"), QStringLiteral("祝日")});
    holidays_->verticalHeader()->hide();
    holidays_->horizontalHeader()->setStretchLastSection(true);
    // The list is read-only and selects whole rows. Tab leaves the table instead of moving from
    // cell to cell.
    holidays_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    holidays_->setSelectionBehavior(QAbstractItemView::SelectRows);
    holidays_->setTabKeyNavigation(false);
    holidays_->setColumnWidth(0, 100);
    holidays_->setColumnWidth(1, 70);
    holidays_->setFixedSize(500, 220);
    grid->addWidget(caption(QStringLiteral("年："), group), 0, 0);
    grid->addWidget(year_, 0, 1);
    grid->addWidget(
        makeButton("CopyHolidays", QStringLiteral("一覧をコピー"), &EIGYOBI::copyHolidays), 0, 2);
    grid->addWidget(holidays_, 1, 0, 1, 4);
    grid->setColumnStretch(3, 1);
    // Each change of year refills the list.
    connect(year_, &QSpinBox::valueChanged, this, &EIGYOBI::showHolidays);
    return group;
}

void EIGYOBI::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Only a show that the program asks for moves the window. A show coming from the window system
    // keeps the window where it is.
    if (!event->spontaneous()) {
        placeBesideOwner();
    }
}

// Down and to the right of the window it was opened from, wholly on the screen.
void EIGYOBI::placeBesideOwner() {
    // Without an owner the window stays where it is and is only kept on the screen.
    if (owner_) {
        move(owner_->frameGeometry().topLeft() + QPoint(kOffsetFromOwner, kOffsetFromOwner));
    }
    keepOnScreen(this);
}

void EIGYOBI::closeWindow() {
    close();
}

BusinessDayRule EIGYOBI::rule() const {
    return BusinessDayRule{yearEnd_->isChecked()};
}

std::optional<CivilDate> EIGYOBI::readDate(QLineEdit* box) {
    // The text is trimmed before reading. On a warning, the message is shown on this box and the
    // result is empty.
    const auto read = readDateEntry(box->text().trimmed().toStdString());
    if (const auto* warning = std::get_if<std::string_view>(&read)) {
        warn(*warning, box);
        return std::nullopt;
    }
    return std::get<CivilDate>(read);
}

// A date warning as the date calculator gives it; the box keeps its text for mending.
void EIGYOBI::warn(std::string_view message, QLineEdit* box) {
    context_.ports.sound.beep();
    context_.ports.messages.show("Check", std::string(message), MessageIcon::Warning);
    moveFocusVisibly(box);
    box->selectAll();
}

void EIGYOBI::calculatePeriod() {
    const std::optional<CivilDate> from = readDate(fromBox_);
    // The second box is read only after the first succeeds, so at most one warning appears.
    const std::optional<CivilDate> to = from ? readDate(toBox_) : std::nullopt;
    if (!to) {
        return;
    }
    const auto answer = countBusinessDays(*from, *to, rule());
    if (const auto* refusal = std::get_if<std::string_view>(&answer)) {
        // A refusal for the period is shown on the end-date box.
        warn(*refusal, toBox_);
        return;
    }
    // The count is kept so that copyPeriod can copy it later.
    period_ = std::get<BusinessDayCount>(answer);
    businessDays_->setText(QString::number(period_->businessDays));
    calendarDays_->setText(QString::number(period_->calendarDays));
    daysOff_->setText(QString::number(period_->daysOff));
    // The answer is focused and selected, ready to be copied.
    moveFocusVisibly(businessDays_);
    businessDays_->selectAll();
}

void EIGYOBI::calculateReachedDay() {
    const std::optional<CivilDate> start = readDate(startBox_);
    if (!start) {
        return;
    }
    // The count is read only after the start date has passed its checks. A count of -10, for
    // example, asks for the tenth business day before the start date.
    const auto count = readBusinessDayCount(countBox_->text().toStdString());
    if (const auto* warning = std::get_if<std::string_view>(&count)) {
        warn(*warning, countBox_);
        return;
    }
    const auto answer = nthBusinessDay(*start, std::get<std::int64_t>(count), rule());
    if (const auto* refusal = std::get_if<std::string_view>(&answer)) {
        // A refusal to reach a day is shown on the count box.
        warn(*refusal, countBox_);
        return;
    }
    // Shown as a date with its weekday, such as 2025/05/07 水曜日.
    reached_->setText(QString::fromStdString(dateWithWeekday(std::get<CivilDate>(answer))));
    moveFocusVisibly(reached_);
    reached_->selectAll();
}

void EIGYOBI::copyPeriod() {
    // Nothing is copied until a period has been calculated.
    if (period_) {
        context_.ports.clipboard.setText(periodSummary(*period_));
    }
}

void EIGYOBI::copyReachedDay() {
    // The shown text is copied exactly as it appears.
    if (!reached_->text().isEmpty()) {
        context_.ports.clipboard.setText(reached_->text().toStdString());
    }
}

void EIGYOBI::showHolidays() {
    // A year without known holidays gives an empty list.
    const std::vector<Holiday> holidays =
        holidaysOfYear(year_->value()).value_or(std::vector<Holiday>{});
    // The row count is set first, and setItem then fills each cell; the table takes ownership of
    // the items.
    holidays_->setRowCount(static_cast<int>(holidays.size()));
    for (int row = 0; row < static_cast<int>(holidays.size()); ++row) {
        const std::vector<std::string> columns =
            holidayColumns(holidays[static_cast<std::size_t>(row)]);
        for (int column = 0; column < 3; ++column) {
            holidays_->setItem(
                row, column,
                new QTableWidgetItem(fromUtf8(columns[static_cast<std::size_t>(column)])));
        }
    }
}

void EIGYOBI::copyHolidays() {
    // The copied lines are taken from the calendar, not from the table's cells.
    context_.ports.clipboard.setText(
        holidaysAsTabSeparated(holidaysOfYear(year_->value()).value_or(std::vector<Holiday>{})));
}

// A file that cannot be read is set aside and the user told so; the rule is then off.
void EIGYOBI::loadYearEndRule() {
    const StoredYearEnd stored =
        readYearEndSetting(context_.dataFile(kYearEndSettingFile), context_.ports.clock);
    // A non-empty notice is shown before the check box takes the stored value.
    if (!stored.notice.empty()) {
        context_.ports.messages.show("営業日計算", stored.notice, MessageIcon::Warning);
    }
    yearEnd_->setChecked(stored.yearEndOff);
}

// Keeps the choice for the next run, and recomputes the answers shown under the new rule.
void EIGYOBI::changeYearEndRule(bool yearEndOff) {
    // When saving fails the user is told, but the new rule still applies in this window.
    if (!writeYearEndSetting(context_.dataFile(kYearEndSettingFile), yearEndOff)) {
        context_.ports.messages.show("営業日計算",
                                     std::string(kYearEndSettingFile) + " に保存できません！",
                                     MessageIcon::Warning);
    }
    // Recomputing reads the boxes again, so edits made since the last answer take effect and may
    // warn.
    if (period_) {
        calculatePeriod();
    }
    // A non-empty reached box means a date has been shown, so it is recomputed too.
    if (!reached_->text().isEmpty()) {
        calculateReachedDay();
    }
}

} // namespace vizadivu
