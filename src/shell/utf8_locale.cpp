#include "shell/utf8_locale.h"

#include <clocale>
#include <cstdlib>
#include <langinfo.h>
#include <string_view>

namespace vizadivu {
namespace {

bool characterSetIsUtf8() {
    const std::string_view codeset = nl_langinfo(CODESET);
    return codeset == "UTF-8" || codeset == "utf8";
}

} // namespace

void useUtf8Locale() {
    std::setlocale(LC_ALL, "");
    if (characterSetIsUtf8()) {
        return;
    }
    // Through the environment, so that the application's own setlocale(LC_ALL, "") and the
    // programs it starts agree.
    ::setenv("LC_ALL", "C.UTF-8", 1);
    std::setlocale(LC_ALL, "");
}

} // namespace vizadivu
