#pragma once

#include "timer/alarm_colours.h"
#include "timer/alarm_durations.h"

#include <QString>
#include <functional>
#include <string>

class QAction;
class QFrame;
class QGroupBox;
class QRadioButton;
class QLabel;
class QLayout;
class QLineEdit;
class QMainWindow;
class QMenu;
class QPushButton;
class QWidget;

namespace vizadivu {

struct AppContext;

// Small builders shared by the notice-alarm, countdown and stopwatch windows: every control
// gets its object name, which tests and assistive tools look it up by.

QLabel* makeLabel(QWidget* parent, const char* name, const QString& text = {});
QPushButton* makeButton(QWidget* parent, const char* name, const QString& caption);
QLineEdit* makeBox(QWidget* parent, const char* name);
QAction* addNamedAction(QMenu* menu, const char* name, const QString& caption);
// A sunken panel `Picture1` holding one centred label named `labelName`, drawn at
// `pointSize` points and narrowed where the panel is too small for its text.
QFrame* makeLargeDisplay(QWidget* parent, const char* labelName, int pointSize, QLabel*& label);
// An indicator shape: a small round lamp whose accessible name tells its colour ("白",
// "赤"), so that a screen reader, and a test, can follow its blinking.
QLabel* makeShape(QWidget* parent, const char* name);
void paintShape(QLabel* shape, const Rgb& colour);
// The background colour of an entry box.
void paintBox(QLineEdit* box, const Rgb& colour);
// Lays the option buttons of a group box close together, so that buttons of a size a person
// can hit fit the windows' designed heights.
void tightenGroup(QLayout* layout);
// Sound-source names of up to this many full-width characters show whole wherever they
// appear.
inline constexpr int kLongestSoundName = 8;
// The width that `characters` full-width characters take in the widget's font.
int fullWidthTextWidth(const QWidget* widget, int characters);
// Shows `text` in `label`, cut short with "…" where it is wider than `room` pixels; the
// whole text then heads the tool tip (above `toolTip`) and is what a screen reader says.
void showElided(QLabel* label, const QString& text, int room, const QString& toolTip);
// Sets a label's font size in points.
void setPointSize(QLabel* label, int pointSize);

// A frame of the two option buttons "通常表示" and "大きい表示"; `showLarge` runs with the
// choice whenever one of them becomes checked.
struct DisplaySizeChoice {
    QGroupBox* frame;
    QRadioButton* normal;
    QRadioButton* large;
};
DisplaySizeChoice makeDisplaySizeChoice(QWidget* parent, const char* frameName,
                                        const QString& caption, const char* normalName,
                                        const char* largeName, Qt::Orientation orientation,
                                        const std::function<void(bool)>& showLarge);

// The tool bar `Toolbar1`, whose button 1 opens the manual.
void addHelpToolBar(QMainWindow* window, AppContext& context);

// Resizes the window to an outer width in twips. Its height is the same in both display
// sizes: what its controls need with the large display shown, so that switching the display
// size changes only the width.
void setOuterWidthInTwips(QWidget* window, double widthTwips, QWidget* largeDisplay);

// Tells the user what saving a duration met: an unreadable file set aside, a failed save.
void tellDurationSaving(AppContext& context, const AlarmDurations::Saving& saving);

// Leaving a window discards what it times. True when it times nothing (`timing` false) or
// the user answers "はい" to `question`.
bool mayLeave(AppContext& context, const QWidget* window, bool timing, const char* question);

} // namespace vizadivu
