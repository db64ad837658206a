#pragma once

#include <string_view>

namespace vizadivu {

// Number pictures of the adding machine.
inline constexpr std::string_view kTapeAmountPattern = "#,0.###### ";
inline constexpr std::string_view kTapeCountPattern = "#0 ";
inline constexpr std::string_view kTapePreviousCountPattern = "###0 ";
inline constexpr std::string_view kTapeLiveViewPattern = "#,0.######";
inline constexpr std::string_view kTapePrintNumberPattern = "####0:";
inline constexpr std::string_view kTapePrintAmountPattern = "#,0.######";

// Messages, all shown with the warning icon under this title.
inline constexpr std::string_view kTapeMessageTitle = "Check";
inline constexpr std::string_view kTapeEntryError = "入力エラー！";
inline constexpr std::string_view kTapeOpenError = "読み込めませんでした！";
inline constexpr std::string_view kTapeSaveError = "保存できませんでした！";
// Asked before a tape with unsaved rows is closed.
inline constexpr std::string_view kTapeSaveQuestion = "保存しますか？";

// The one filter of the open and save dialogs.
inline constexpr std::string_view kTapeFileFilter = "入力ﾌｧｲﾙ (*.KSN)|*.KSN";

// Paste, copy and export of the tape as a spreadsheet reads it.
inline constexpr std::string_view kTapeCsvTitle = "CSV形式で保存";
inline constexpr std::string_view kTapeCsvFilter = "CSVﾌｧｲﾙ (*.csv)|*.csv";
inline constexpr std::string_view kTapeRowsQuestion = " 件を追加しますか？";
inline constexpr std::string_view kTapeRowsLeftOut = " 件は入りきらないため追加しませんでした！";

// Typed alone and confirmed with Enter, this clears the tape like the clear button.
inline constexpr std::string_view kTapeClearEntry = "**";

// The operating notes, one line each (lines 4 and 9 start with U+3000 and a blank).
inline constexpr std::string_view kTapeOperatingNotes[] = {
    "● 加算のみです。",
    "● 入力確定はエンターキーのみです。",
    "● 数字キーで数字を入れてエンターキーを",
    "　 押すと加算されます。",
    "● 戻って訂正や取消はできません。",
    "● ＋－×÷ は各入力毎一度だけ使えます。",
    "● ﾌｧｲﾙを開いて継続して入力できます。",
    "● ｢クリア｣ボタンで直前の合計分が表示",
    "　 されますので検算に便利です。",
    "● １０００件までです。",
    "● 「**」ｴﾝﾀｰでクリアボタンと同じです。",
};

} // namespace vizadivu
