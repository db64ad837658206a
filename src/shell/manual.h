#pragma once

class QWidget;

namespace vizadivu {

struct AppContext;

// Opens the manual (ZIDURIRODE.pdf among the program's assets) with the desktop's default
// viewer; when that cannot be done, a message over `window` says so instead of nothing.
void openManual(AppContext& context, const QWidget* window);

} // namespace vizadivu
