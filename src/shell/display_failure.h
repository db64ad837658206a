#pragma once

#include <string>
#include <utility>
#include <vector>

namespace vizadivu {

// What Qt said while it looked for a display, platform by platform: a platform plugin that
// cannot start says why (the X server does not answer, no Wayland compositor) and Qt then
// says that it gave that plugin up, before it tries the next one.
class DisplayFailure {
  public:
    // One of Qt's messages, in order. True when it is Qt giving a platform up: the messages
    // heard since the previous one are that platform's reasons.
    bool heard(const std::string& message);

    // The lines for the user when no platform could start: Japanese and English, naming
    // each platform tried with the reason it gave (nullptr = the variable is not set).
    std::string report(const char* display, const char* waylandDisplay) const;

  private:
    std::vector<std::string> reasons_;
    std::vector<std::pair<std::string, std::string>> tried_;
};

} // namespace vizadivu
