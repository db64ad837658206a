#pragma once

namespace vizadivu {

// Starting without a screen (no X display or Wayland, or one that does not answer): Qt
// would abort with its own English advice and a core dump. While a DisplayGuard lives (from
// before the application object is made until it stands), such a failure prints to standard
// error, in Japanese and English, each platform tried and the reason it gave, and ends the
// program with status 1. Qt's messages are kept back meanwhile; those of the platform that
// started are passed on when the guard ends.
class DisplayGuard {
  public:
    DisplayGuard();
    ~DisplayGuard();
    DisplayGuard(const DisplayGuard&) = delete;
    DisplayGuard& operator=(const DisplayGuard&) = delete;
};

} // namespace vizadivu
