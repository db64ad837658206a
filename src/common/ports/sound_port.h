#pragma once

#include <string>

namespace vizadivu {

// Plays sounds in the background; never blocks and never fails loudly.
class SoundPort {
  public:
    virtual ~SoundPort() = default;
    // Plays a WAV file once. A request for a file that is still sounding lets it finish. A
    // file that cannot be played sounds the beep instead.
    virtual void playFile(const std::string& path) = 0;
    // The system beep.
    virtual void beep() = 0;
};

} // namespace vizadivu
