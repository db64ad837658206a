#include "shell/file_filter.h"

#include <gtest/gtest.h>

namespace vizadivu {
namespace {

TEST(FileFilter, ClassicFiltersAcceptLowerCaseExtensionsToo) {
    EXPECT_EQ(qtFileFilters(QStringLiteral("入力ﾌｧｲﾙ (*.KSN)|*.KSN")),
              QStringList{QStringLiteral("入力ﾌｧｲﾙ (*.KSN *.ksn)")});
    EXPECT_EQ(qtFileFilters(QStringLiteral("WAV|*.wav|全て|*.*")),
              (QStringList{QStringLiteral("WAV (*.wav)"), QStringLiteral("全て (*.*)")}));
    EXPECT_TRUE(qtFileFilters(QString()).isEmpty());
}

} // namespace
} // namespace vizadivu
