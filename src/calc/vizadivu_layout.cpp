/*
 * Sizes and places every control of the calculator window for its large or small layout.
 * applyLayout sets the outer size in twips, swaps the visible timer picture and the captions that
 * differ between layouts, then calls layOutControls and moves the roll window back beside the
 * calculator. layOutControls works from top to bottom with a running y: the second menu row, the
 * display with its indicators, the selector row, the tool row, and finally the keypad, which takes
 * whatever height remains.
 */
#include "calc/roll_window.h"
#include "calc/vizadivu_parts.h"
#include "calc/vizadivu_window.h"
#include "shell/program_pictures.h"
#include "shell/window_setup.h"

#include <QApplication>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QSlider>
#include <algorithm>

namespace vizadivu {

using namespace desk_window;

namespace {

constexpr double kBigWidth = 6080;
constexpr double kBigHeight = 8430;
constexpr double kSmallWidth = 3240;
constexpr double kSmallHeight = 4740;

} // namespace

void VIZadivu::applyLayout(bool big) {
    big_ = big;
    // At 15 twips per pixel, 6080 by 8430 is about 405 by 562 pixels, and 3240 by 4740 is 216 by
    // 316.
    setOuterSizeInTwips(this, big ? kBigWidth : kSmallWidth, big ? kBigHeight : kSmallHeight);
    image1_->setVisible(big);
    image2_->setVisible(!big);
    button("Command31")->setText(big ? QStringLiteral("▼") : QStringLiteral("▲"));
    button("Command31")
        ->setToolTip(big ? QStringLiteral("小さい電卓へ") : QStringLiteral("大きい電卓へ"));
    button("Command36")->setText(big ? QStringLiteral("+/-") : QStringLiteral("+-"));
    layOutControls(big);
    // The roll keeps standing beside the calculator, not over it.
    if (rollWindow_) {
        // This only runs while a roll window exists.
        rollWindow_->placeBeside(this);
    }
}

void VIZadivu::layOutControls(bool big) {
    // The small layout's menu rows hold their menus in a slightly smaller type.
    const QFont menuFont = big ? QApplication::font() : sized(QApplication::font(), 8);
    menuBar()->setFont(menuFont);
    secondMenuRow_->setFont(menuFont);
    // The working height leaves out the menu bar's height.
    const QSize area = size() - QSize(0, menuBar()->sizeHint().height());
    const int width = area.width();
    const int height = area.height();
    const int menuRow = secondMenuRow_->sizeHint().height();
    secondMenuRow_->setGeometry(0, 0, width, menuRow);
    // The layout's sizes are pixels at 96 dpi, grown with the screen like the window itself.
    const auto scaled = [](int pixels) { return twips(pixels * 15.0); };
    const int margin = scaled(big ? 10 : 4);
    const int gap = scaled(big ? 6 : 3);
    const QFont base = QApplication::font();

    // Display: indicators along the top, the digits below them.
    const int displayHeight = scaled(big ? 92 : 46);
    display_->setGeometry(margin, menuRow + margin, width - 2 * margin, displayHeight);
    const int indicatorHeight = scaled(big ? 22 : 13);
    const QFont indicatorFont = sized(base, big ? 11 : 7, true);
    for (QLabel* indicator : {label2_, label13_, label12_}) {
        indicator->setFont(indicatorFont);
    }
    const int inner = display_->width() - 2 * gap;
    const int top = scaled(2);
    // The memory indicator takes the left third of the inner width, the grand-total indicator the
    // next sixth, and the operator indicator the right half.
    label2_->setGeometry(gap, top, inner / 3, indicatorHeight);
    label13_->setGeometry(gap + inner / 3, top, inner / 6, indicatorHeight);
    label12_->setGeometry(gap + inner / 2, top, inner / 2, indicatorHeight);
    // This size is stored for fitDisplayFont, which starts from it every time the display text
    // changes.
    displayPointSize_ = big ? 28 : 15;
    label1_->setGeometry(gap, top + indicatorHeight, inner,
                         displayHeight - indicatorHeight - 2 * top);
    fitDisplayFont();

    // Selectors: the decimal places, the rounding, and beside them the timer picture and the
    // two small tool buttons, which keep a size a person can hit; the sliders share the rest.
    const int least = minimumControlPixels();
    int y = menuRow + margin + displayHeight + gap;
    // Heights never fall below minimumControlPixels, so controls stay large enough to hit on the
    // small layout.
    const int sliderHeight = std::max(least, scaled(big ? 26 : 18));
    const int labelHeight = scaled(big ? 18 : 12);
    const int selectorsHeight = sliderHeight + labelHeight;
    const int pictureSize = selectorsHeight;
    const int smallButtonWidth = std::max(least, width * 6 / 100);
    // The right group holds the picture, two gaps and the two small buttons. The sliders get the
    // remaining width, less the margins and four gaps.
    const int rightWidth = pictureSize + 2 * gap + 2 * smallButtonWidth;
    const int slidersWidth = width - 2 * margin - 4 * gap - rightWidth;
    const QFont labelFont = sized(base, big ? 10 : 7);
    // 47/64 of the width goes to the seven-position slider and the rest to the two-position one;
    // 320 pixels split into 235 and 85.
    const int sld1Width = slidersWidth * 47 / 64;
    const int sld2Width = slidersWidth - sld1Width;
    sld1_->setGeometry(margin, y, sld1Width, sliderHeight);
    const int sld2Left = margin + sld1Width + gap * 2;
    sld2_->setGeometry(sld2Left, y, sld2Width, sliderHeight);
    const auto placeUnder = [&](const std::vector<QLabel*>& labels, const QSlider* slider) {
        // Each label centred under its tick; the handle's half width is the track's inset.
        const int inset = scaled(big ? 8 : 6);
        const int span = slider->width() - 2 * inset;
        const int steps = static_cast<int>(labels.size()) - 1;
        // Labels sit span/steps apart and are never wider than that spacing, so neighbouring
        // labels do not overlap.
        const int labelWidth = std::min(scaled(big ? 28 : 20), span / steps);
        for (int i = 0; i <= steps; ++i) {
            // Example: a slider at x 10 with inset 8, span 200 and 6 steps centres label 3 at 10 +
            // 8 + 100 = 118.
            const int centre = slider->x() + inset + span * i / steps;
            labels[i]->setFont(labelFont);
            labels[i]->setGeometry(centre - labelWidth / 2, y + sliderHeight, labelWidth,
                                   labelHeight);
        }
    };
    placeUnder(placeLabels_, sld1_);
    placeUnder(roundingLabels_, sld2_);

    const int rightLeft = width - margin - rightWidth;
    QLabel* picture = big ? image1_ : image2_;
    picture->setGeometry(rightLeft, y, pictureSize, pictureSize);
    // The picture is drawn 2 pixels smaller than its label.
    picture->setPixmap(timerPicture(pictureSize - 2));
    const QFont toolFont = sized(base, big ? 10 : 7);
    button("Command31")->setFont(sized(base, big ? 22 : 9));
    button("Command31")
        ->setGeometry(rightLeft + pictureSize + gap, y, smallButtonWidth, selectorsHeight);
    button("Command28")->setFont(sized(base, big ? 14 : 9, true));
    button("Command28")
        ->setGeometry(rightLeft + pictureSize + 2 * gap + smallButtonWidth, y, smallButtonWidth,
                      selectorsHeight);

    // The tools row.
    y += selectorsHeight + gap;
    const int toolHeight = std::max(least, scaled(big ? 30 : 18));
    // The three tool buttons share the width between the margins, with two gaps between them.
    const int toolWidth = (width - 2 * margin - 2 * gap) / 3;
    int x = margin;
    for (const char* name : {"Command29", "Command30", "Command33"}) {
        button(name)->setFont(toolFont);
        button(name)->setGeometry(x, y, toolWidth, toolHeight);
        x += toolWidth + gap;
    }

    // The keypad fills the rest.
    y += toolHeight + gap * 2;
    const int keyWidth = (width - 2 * margin - (kKeypadColumns - 1) * gap) / kKeypadColumns;
    // Key height divides whatever lies below y, so a taller window gives taller keys.
    const int keyHeight = (height - y - margin - (kKeypadRows - 1) * gap) / kKeypadRows;
    const QFont keyFont = sized(base, big ? 15 : 9, true);
    for (const KeypadButton& key : kKeypad) {
        QPushButton* keyButton = button(key.name);
        keyButton->setFont(keyFont);
        keyButton->setGeometry(margin + key.column * (keyWidth + gap),
                               y + key.row * (keyHeight + gap),
                               keyWidth * key.columnSpan + gap * (key.columnSpan - 1), keyHeight);
    }
    button("Command25")->setFont(keyFont);
    // OFF sits in its own cell at kOffRow and kOffColumn, one key wide.
    button("Command25")
        ->setGeometry(margin + kOffColumn * (keyWidth + gap), y + kOffRow * (keyHeight + gap),
                      keyWidth, keyHeight);
}

} // namespace vizadivu
