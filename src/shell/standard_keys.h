#pragma once

namespace vizadivu {

struct AppContext;

// Gives every window of the suite the keys a desktop user expects, whatever the window:
// Ctrl+Q is the window's "終了" where it has one, F1 opens the manual (both shown beside the
// menu items that do the same), and a menu closed with Escape gives the keyboard back to the
// window with its focus drawn, instead of leaving it in an invisible menu-bar focus. A
// window's first focus is drawn too. Install it once, before the first window is shown.
void installStandardKeys(AppContext& context);

} // namespace vizadivu
