#pragma once

#include "common/ports/sound_port.h"

#include <string>
#include <vector>

namespace vizadivu {

// Records every request: a file path, or "beep".
class FakeSound : public SoundPort {
  public:
    void playFile(const std::string& path) override { requests.push_back(path); }
    void beep() override { requests.push_back("beep"); }
    std::vector<std::string> requests;
};

} // namespace vizadivu
