#pragma once

#include "common/ports/sound_port.h"

namespace vizadivu {

// Plays WAV files and the beep through the desktop.
class QtSoundPort : public SoundPort {
  public:
    void playFile(const std::string& path) override;
    void beep() override;
};

} // namespace vizadivu
