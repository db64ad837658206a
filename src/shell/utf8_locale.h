#pragma once

namespace vizadivu {

// Under a locale whose character set is not UTF-8 (LANG=C, or a locale such as ja_JP.UTF-8
// that is named but not generated, which leaves the C library in "C"), Xlib cannot spell
// the Japanese window titles: it writes WM_NAME as Latin-1 garbage, so window managers and
// tools that find and focus windows by title (xdotool, AT tools) miss the window and keys
// such as Alt+F reach another one; compose tables follow the wrong character set too. The
// program then runs under C.UTF-8 instead (its own number formats never depend on the
// locale). Call before the application object is made, which reads the environment.
void useUtf8Locale();

} // namespace vizadivu
