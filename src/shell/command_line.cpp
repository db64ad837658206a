/*
 * Checks the arguments before Qt sees them. The first --help or --version found ends the program
 * with status 0 and its text on standard output. Qt's own options, flags and their values are let
 * through. Anything else ends the program with status 2 and a message on standard error. An answer
 * without an exit status means the program should start.
 */
#include "shell/command_line.h"

#include <algorithm>
#include <array>

namespace vizadivu {
namespace {

// Qt's standard options that take the next argument as their value.
constexpr std::array<std::string_view, 14> kQtOptionsWithValue = {
    "platform",        "platformpluginpath",
    "platformtheme",   "plugin",
    "qwindowgeometry", "geometry",
    "qwindowicon",     "qwindowtitle",
    "title",           "style",
    "stylesheet",      "session",
    "display",         "name"};
// Qt's standard options that take their value as "-name=value".
constexpr std::array<std::string_view, 3> kQtOptionsWithEquals = {"style", "stylesheet",
                                                                  "qmljsdebugger"};
// Qt's standard options without a value.
constexpr std::array<std::string_view, 5> kQtFlags = {"reverse", "widgetcount", "nograb", "dograb",
                                                      "sync"};

template <std::size_t N>
bool isOneOf(std::string_view name, const std::array<std::string_view, N>& names) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

std::string helpText(std::string_view version) {
    return "VO電卓DX " + std::string(version) +
           " — 電卓・数式計算・日数計算・加算機・タイマーの電卓ソフト\n"
           "\n"
           "使い方: vizadivu [オプション]\n"
           "\n"
           "  -h, --help       この説明を表示して終了します\n"
           "  -v, --version    バージョンを表示して終了します\n"
           "\n"
           "Qt の標準オプション（-platform wayland、-style fusion など）も使えます。\n"
           "設定とデータは ~/.local/share/vizadivu に保存します（書き込めるプログラムの\n"
           "フォルダから起動したときはそのフォルダ）。詳しくは man vizadivu と、\n"
           "ﾍﾙﾌﾟ メニューの説明書をご覧ください。\n";
}

// Status 2, with nothing on standard output.
CommandLineAnswer refused(const std::string& why) {
    return {2, {}, "vizadivu: " + why + "\n使い方は「vizadivu --help」で表示します。\n"};
}

} // namespace

CommandLineAnswer readCommandLine(const std::vector<std::string>& arguments,
                                  std::string_view version) {
    // Index 0 is the program's name. Arguments are read in order, so help wins only over what
    // comes after it: "vizadivu x --help" is refused at "x".
    for (std::size_t i = 1; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (argument == "-h" || argument == "--help") {
            return {0, helpText(version), {}};
        }
        if (argument == "-v" || argument == "--version") {
            return {0, "VO電卓DX (vizadivu) " + std::string(version) + "\n", {}};
        }
        // The size check also keeps argument[1] in range; a lone "-" is refused as an extra
        // argument.
        if (argument.size() < 2 || argument[0] != '-') {
            return refused("余分な引数「" + argument + "」があります！");
        }
        // Qt reads its options with one dash or two.
        std::string_view name(argument);
        name.remove_prefix(argument[1] == '-' ? 2 : 1);
        const std::size_t equals = name.find('=');
        // "-style=fusion" passes as a whole. "-platform=xcb" matches none of the lists, since its
        // name keeps "=xcb", and is refused.
        if (equals != std::string_view::npos &&
            isOneOf(name.substr(0, equals), kQtOptionsWithEquals)) {
            continue;
        }
        if (isOneOf(name, kQtOptionsWithValue)) {
            if (i + 1 == arguments.size()) {
                return refused("オプション「" + argument + "」には値が必要です！");
            }
            // Skips the option's value, so "-platform wayland" is read as one option.
            ++i;
            continue;
        }
        if (!isOneOf(name, kQtFlags)) {
            return refused("不明なオプション「" + argument + "」です！");
        }
    }
    return {};
}

} // namespace vizadivu
