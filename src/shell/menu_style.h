#pragma once

class QApplication;

namespace vizadivu {

// Keeps the desktop's style (a theme's choice included) and mends one fault of it: a menu
// item as wide as its menu is drawn cut ("ﾊﾞｰｼﾞｮ…(V)") when its caption has a mnemonic.
void useMenuSafeStyle(QApplication& app);

} // namespace vizadivu
