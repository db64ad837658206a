/*
 * Builds the calculator window's controls and keeps the display in step with the engine. The build
 * steps create the display labels, the off-screen key box that holds the focus, the keypad and OFF
 * button from the kKeypad table, the two selector sliders with their tick labels, and the tool
 * buttons and timer pictures. Geometry is left to the layout code. Buttons are stored in buttons_
 * by object name for later lookup. showEngineState copies the engine's display texts into the
 * labels and shrinks the digits' font until they fit.
 */
#include "calc/vizadivu_parts.h"
#include "calc/vizadivu_window.h"
#include "shell/manual.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSlider>

namespace vizadivu {

using namespace desk_window;

void VIZadivu::buildDisplay() {
    display_ = new QWidget(centralWidget());
    display_->setObjectName(QStringLiteral("display"));
    const auto makeLabel = [this](const char* name, Qt::Alignment alignment) {
        auto* label = new QLabel(display_);
        label->setObjectName(QLatin1String(name));
        label->setAlignment(alignment);
        return label;
    };
    label1_ = makeLabel("Label1", Qt::AlignRight | Qt::AlignVCenter);
    label1_->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(label1_, &QLabel::customContextMenuRequested, this,
            [this](const QPoint& at) { displayMenu_->popup(label1_->mapToGlobal(at)); });
    label12_ = makeLabel("Label12", Qt::AlignRight | Qt::AlignVCenter);
    label13_ = makeLabel("Label13", Qt::AlignLeft | Qt::AlignVCenter);
    label2_ = makeLabel("Label2", Qt::AlignLeft | Qt::AlignVCenter);

    // The copy command's scratch field, outside the visible area.
    label17_ = new QLabel(centralWidget());
    label17_->setObjectName(QStringLiteral("Label17"));
    // The field is placed far outside the visible area rather than hidden.
    label17_->setGeometry(-2000, -2000, 100, 20);

    // The hidden key box: it holds the focus so that every key stroke reaches the keypad.
    text1_ = new QLineEdit(centralWidget());
    text1_->setObjectName(QStringLiteral("Text1"));
    text1_->setGeometry(-2000, -2000, 20, 20);
    // The window's event filter sees each key sent to the box.
    text1_->installEventFilter(this);
}

void VIZadivu::buildKeypad() {
    for (const KeypadButton& key : kKeypad) {
        auto* button = new QPushButton(QString::fromUtf8(key.caption), centralWidget());
        button->setObjectName(QLatin1String(key.name));
        // NoFocus stops a click from taking the focus away from the key box.
        button->setFocusPolicy(Qt::NoFocus);
        button->setProperty("keyStyle", QLatin1String(key.style));
        buttons_[key.name] = button;
        // The key is captured by value, so each button still sends its own key after the loop's
        // reference is gone.
        const DeskKey deskKey = key.key;
        connect(button, &QPushButton::clicked, this, [this, deskKey] { press(deskKey); });
    }
    auto* off = new QPushButton(QStringLiteral("OFF"), centralWidget());
    off->setObjectName(QStringLiteral("Command25"));
    off->setFocusPolicy(Qt::NoFocus);
    off->setProperty("keyStyle", QLatin1String(kClearStyle));
    buttons_["Command25"] = off;
    // OFF does not go through press; it calls exitWithSaving directly.
    connect(off, &QPushButton::clicked, this, &VIZadivu::exitWithSaving);
}

void VIZadivu::buildSliders() {
    const auto makeSlider = [this](const char* name, int maximum) {
        auto* slider = new QSlider(Qt::Horizontal, centralWidget());
        slider->setObjectName(QLatin1String(name));
        // Reached by Tab, not by a click, so the mouse leaves the keyboard with the keypad.
        slider->setFocusPolicy(Qt::TabFocus);
        slider->installEventFilter(this);
        slider->setRange(0, maximum);
        slider->setSingleStep(1);
        // A page step of 1 makes Page Up, Page Down and clicks on the track move one position,
        // just like the arrow keys.
        slider->setPageStep(1);
        slider->setTickInterval(1);
        slider->setTickPosition(QSlider::TicksBelow);
        return slider;
    };
    // The decimal-places slider has seven positions (0 to 6) and the rounding slider has two (0
    // and 1), matching the position counts the rounding code clamps to.
    sld1_ = makeSlider("SLD1", 6);
    sld2_ = makeSlider("SLD2", 1);
    // A selector moved by its arrow keys keeps the keyboard for the next step.
    connect(sld1_, &QSlider::valueChanged, this, [this](int position) {
        engine_.setDecimalPlacesPosition(position);
        // A change made by the mouse or by code leaves the slider without focus, because it only
        // takes focus by Tab, so the keyboard goes back to the key box.
        if (!sld1_->hasFocus()) {
            focusKeyBox();
        }
    });
    connect(sld2_, &QSlider::valueChanged, this, [this](int position) {
        engine_.setRoundingPosition(position);
        if (!sld2_->hasFocus()) {
            focusKeyBox();
        }
    });
    const auto makeLabel = [this](const QString& name, const QString& text) {
        auto* label = new QLabel(text, centralWidget());
        label->setObjectName(name);
        label->setAlignment(Qt::AlignCenter);
        label->setProperty("sliderLabel", true);
        return label;
    };
    // Label3 to Label9 name the seven decimal-places positions in order, with Label3 for position
    // 0.
    for (int i = 0; i < 7; ++i) {
        placeLabels_.push_back(
            makeLabel(QStringLiteral("Label%1").arg(3 + i), QLatin1String(kPlaceLabels[i])));
    }
    roundingLabels_.push_back(makeLabel(QStringLiteral("Label10"), QStringLiteral("5/4")));
    roundingLabels_.push_back(makeLabel(QStringLiteral("Label11"), QStringLiteral("↓")));
}

void VIZadivu::buildToolButtons() {
    const auto makeTool = [this](const char* name, const QString& caption) {
        auto* button = new QPushButton(caption, centralWidget());
        button->setObjectName(QLatin1String(name));
        button->setFocusPolicy(Qt::NoFocus);
        button->setProperty("keyStyle", QStringLiteral("tool"));
        buttons_[name] = button;
        return button;
    };
    connect(makeTool("Command28", QStringLiteral("?")), &QPushButton::clicked, this, [this] {
        openManual(context_, this);
        // Once the manual is open, the key box takes the focus back.
        focusKeyBox();
    });
    connect(makeTool("Command29", QStringLiteral("日数計算")), &QPushButton::clicked, this,
            [this] { openTool("HIZUKE"); });
    connect(makeTool("Command30", QStringLiteral("数式/関数")), &QPushButton::clicked, this,
            [this] { openTool("SUUSIKI"); });
    connect(makeTool("Command33", QStringLiteral("加算機")), &QPushButton::clicked, this,
            [this] { openTool("KASAN"); });
    connect(makeTool("Command31", QStringLiteral("▲")), &QPushButton::clicked, this,
            &VIZadivu::switchLayoutAndSave);

    const auto makePicture = [this](const char* name) {
        auto* picture = new QLabel(centralWidget());
        picture->setObjectName(QLatin1String(name));
        picture->setToolTip(QStringLiteral("VOタイマー"));
        picture->setCursor(Qt::PointingHandCursor);
        picture->setAlignment(Qt::AlignCenter);
        // Clicks on the pictures reach the window through its event filter.
        picture->installEventFilter(this);
        return picture;
    };
    image1_ = makePicture("Image1");
    image2_ = makePicture("Image2");
}

void VIZadivu::showEngineState() {
    const DeskDisplay shown = engine_.display();
    label1_->setText(QString::fromStdString(shown.display));
    fitDisplayFont();
    label12_->setText(QString::fromStdString(shown.operatorIndicator));
    label13_->setText(QString::fromStdString(shown.grandTotalIndicator));
    label2_->setText(QString::fromStdString(shown.memoryIndicator));
}

void VIZadivu::fitDisplayFont() {
    // The layout's size for ordinary numbers; the longest results shrink to fit.
    QFont font = sized(QApplication::font(), displayPointSize_, true);
    // The font shrinks in steps of half a point and stops at 6 points; a text still too wide at
    // that size stays at 6 points. The 4 pixels leave room at the label's edges.
    while (font.pointSizeF() > 6 &&
           QFontMetrics(font).horizontalAdvance(label1_->text()) > label1_->width() - 4) {
        font.setPointSizeF(font.pointSizeF() - 0.5);
    }
    label1_->setFont(font);
}

} // namespace vizadivu
