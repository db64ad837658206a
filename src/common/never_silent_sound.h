#pragma once

#include "common/ports/sound_port.h"

namespace vizadivu {

// A sound port in front of another that never leaves a request silent: a file that is not
// there, is not a regular file or cannot be read sounds the beep instead, so an alarm whose
// sound file went missing still rings.
class NeverSilentSound : public SoundPort {
  public:
    explicit NeverSilentSound(SoundPort& player) : player_(player) {}

    void playFile(const std::string& path) override;
    void beep() override { player_.beep(); }

  private:
    SoundPort& player_;
};

} // namespace vizadivu
