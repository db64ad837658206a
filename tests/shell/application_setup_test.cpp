/*
 * Runs the program's set-up on the test's QApplication, then checks that a plain QMessageBox shows
 * Japanese captions on its standard buttons and carries a window icon.
 */
#include "shell/application_setup.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <gtest/gtest.h>

namespace vizadivu {
namespace {

TEST(ApplicationSetup, StandardButtonsSpeakJapaneseAndDialogsCarryTheIcon) {
    ASSERT_TRUE(setUpApplication(*qApp));
    QMessageBox box;
    box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel | QMessageBox::Yes |
                           QMessageBox::No);
    EXPECT_EQ(box.button(QMessageBox::Cancel)->text(), QStringLiteral("キャンセル"));
    // Only the start of the Yes and No captions is compared.
    EXPECT_TRUE(box.button(QMessageBox::Yes)->text().startsWith(QStringLiteral("はい")));
    EXPECT_TRUE(box.button(QMessageBox::No)->text().startsWith(QStringLiteral("いいえ")));
    EXPECT_FALSE(box.windowIcon().isNull());
}

} // namespace
} // namespace vizadivu
