#pragma once

#include "common/ports/sound_port.h"

#include <functional>
#include <map>
#include <memory>
#include <string>

class QTemporaryFile;

namespace vizadivu {

// Plays WAV files and the beep through Qt Multimedia. Plain PCM files play through a
// low-latency sound effect; other encodings fall back to a media player that decodes them.
// A request for a file that is still sounding lets it finish, so ring loops asking ten
// times a second do not make it stutter. A file that is missing or that nothing can decode
// sounds the beep instead; without an audio device the beep is the desktop's bell.
class QtSoundPort : public SoundPort {
  public:
    QtSoundPort();
    ~QtSoundPort() override;
    QtSoundPort(const QtSoundPort&) = delete;
    QtSoundPort& operator=(const QtSoundPort&) = delete;

    void playFile(const std::string& path) override;
    // A short built-in tone: the X bell is muted on most Linux desktops. The system beep
    // is the fallback when there is no audio device.
    void beep() override;

  private:
    class Voice;
    // Plays path on its voice; `unplayable` sounds instead when nothing can decode it.
    void play(const std::string& path, const std::function<void()>& unplayable);
    void forgetQuietVoices();

    std::map<std::string, std::unique_ptr<Voice>> voices_;
    std::unique_ptr<QTemporaryFile> beepFile_;
};

} // namespace vizadivu
