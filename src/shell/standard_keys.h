#pragma once

namespace vizadivu {

struct AppContext;

// Gives every window of the suite the keyboard a desktop user expects, whatever the window:
// a menu closed with Escape gives the keyboard back to the window with its focus drawn,
// instead of leaving it in an invisible menu-bar focus, and a window's first focus is drawn.
// Install it once, before the first window is shown.
void installStandardKeys(AppContext& context);

} // namespace vizadivu
