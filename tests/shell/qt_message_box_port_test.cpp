/*
 * Opens QtMessageBoxPort's boxes for real and reads each one from a zero-delay timer that fires
 * inside the box's modal loop, then closes it. The first test checks the Japanese captions and a
 * single button size. The second checks that the box is wide enough for its title.
 */
#include "shell/application_setup.h"
#include "shell/qt_message_box_port.h"
#include "shell/window_setup.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <gtest/gtest.h>

namespace vizadivu {
namespace {

TEST(QtMessageBoxPort, ButtonsAreJapaneseAndAllOneSize) {
    ASSERT_TRUE(setUpApplication(*qApp));
    QtMessageBoxPort port;
    QStringList captions;
    QList<QSize> sizes;
    // The timer must be queued before askOkCancel, which blocks until the box closes; clicking
    // Cancel makes it return false.
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        for (QAbstractButton* button : box->buttons()) {
            captions << button->text();
            sizes << button->size();
        }
        box->button(QMessageBox::Cancel)->click();
    });
    EXPECT_FALSE(
        port.askOkCancel("数式/関数", "変数を全てクリアしますか？", MessageIcon::Question));
    EXPECT_TRUE(captions.contains(QStringLiteral("キャンセル")))
        << captions.join(' ').toStdString();
    // An OK-and-cancel question has two buttons, each sized by dialogButtonSize from the window
    // set-up.
    ASSERT_EQ(sizes.size(), 2);
    EXPECT_EQ(sizes[0], dialogButtonSize());
    EXPECT_EQ(sizes[1], dialogButtonSize());
}

TEST(QtMessageBoxPort, ABoxIsWideEnoughForItsWholeTitle) {
    QtMessageBoxPort port;
    const QString title = QStringLiteral("営業日計算の休日ファイルと年末年始の設定ファイル");
    int width = 0;
    QTimer::singleShot(0, [&width] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        width = box->width();
        box->accept();
    });
    port.show(title.toStdString(), "！", MessageIcon::Warning);
    QFont bold = QApplication::font();
    bold.setBold(true);
    // The title, the window icon and three title-bar buttons.
    EXPECT_GE(width, QFontMetrics(bold).horizontalAdvance(title) + 4 * minimumControlPixels());
}

} // namespace
} // namespace vizadivu
