/*
 * qtFileFilters turns pipe-separated label and pattern pairs into Qt name filters, and
 * defaultSuffix gives the extension a save dialog adds.
 */
#include "shell/file_filter.h"

#include <gtest/gtest.h>

namespace vizadivu {
namespace {

TEST(FileFilter, ClassicFiltersAcceptLowerCaseExtensionsToo) {
    // An upper-case extension gains its lower-case form, and a label that already shows its
    // pattern is not given it again.
    EXPECT_EQ(qtFileFilters(QStringLiteral("入力ﾌｧｲﾙ (*.KSN)|*.KSN")),
              QStringList{QStringLiteral("入力ﾌｧｲﾙ (*.KSN *.ksn)")});
    EXPECT_EQ(qtFileFilters(QStringLiteral("WAV|*.wav|全て|*.*")),
              (QStringList{QStringLiteral("WAV (*.wav)"), QStringLiteral("全て (*.*)")}));
    EXPECT_TRUE(qtFileFilters(QString()).isEmpty());
}

TEST(FileFilter, SaveDialogsAddOnlyASingleNamedExtension) {
    const std::pair<const char*, const char*> cases[] = {
        {"入力ﾌｧｲﾙ (*.KSN)|*.KSN", "KSN"},
        {"数式ﾌｧｲﾙ (*.DAT)|*.DAT", "DAT"},
        {"WAV|*.wav;*.WAV", "wav"},
        {"全て|*.*", ""},
        {"全て|*", ""},
        {"壊れた", ""},
        {"", ""},
    };
    for (const auto& [filter, suffix] : cases) {
        EXPECT_EQ(defaultSuffix(QString::fromUtf8(filter)), QString::fromUtf8(suffix)) << filter;
    }
}

} // namespace
} // namespace vizadivu
