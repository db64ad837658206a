#pragma once

namespace vizadivu {

// Starting without a screen (no X display or Wayland, or one that does not answer): Qt
// would abort with its own English advice and a core dump. While a DisplayGuard lives (from
// before the application object is made until it stands), such a failure prints one line
// in Japanese and English to standard error and ends the program with status 1, and the
// platform plugin's own complaints are kept back.
class DisplayGuard {
  public:
    DisplayGuard();
    ~DisplayGuard();
    DisplayGuard(const DisplayGuard&) = delete;
    DisplayGuard& operator=(const DisplayGuard&) = delete;
};

} // namespace vizadivu
