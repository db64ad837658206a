#include "shell/qt_sound_port.h"

#include <QApplication>
#include <QAudioDevice>
#include <QAudioOutput>
#include <QDir>
#include <QFile>
#include <QMediaDevices>
#include <QMediaPlayer>
#include <QSoundEffect>
#include <QTemporaryFile>
#include <QUrl>
#include <QtEndian>
#include <cmath>
#include <functional>
#include <numbers>

namespace vizadivu {
namespace {

// Voices kept for files that are not sounding; more are let go.
constexpr std::size_t kKeptVoices = 16;

// A 16-bit PCM WAV file of a soft 880 Hz tone, 150 ms long.
QByteArray beepWave() {
    constexpr int kRate = 22050;
    constexpr int kSamples = kRate * 15 / 100;
    constexpr int kFade = kRate / 200;
    QByteArray samples(kSamples * 2, '\0');
    for (int i = 0; i < kSamples; ++i) {
        const double fade = std::min({1.0, double(i) / kFade, double(kSamples - i) / kFade});
        const double value = 0.5 * fade * std::sin(2 * std::numbers::pi * 880 * i / kRate);
        qToLittleEndian<qint16>(static_cast<qint16>(value * 32767), samples.data() + 2 * i);
    }
    QByteArray wave;
    const auto put32 = [&wave](quint32 value) {
        char bytes[4];
        qToLittleEndian(value, bytes);
        wave.append(bytes, 4);
    };
    const auto put16 = [&wave](quint16 value) {
        char bytes[2];
        qToLittleEndian(value, bytes);
        wave.append(bytes, 2);
    };
    wave.append("RIFF");
    put32(36 + samples.size());
    wave.append("WAVEfmt ");
    put32(16);
    put16(1); // PCM
    put16(1); // mono
    put32(kRate);
    put32(kRate * 2);
    put16(2);
    put16(16);
    wave.append("data");
    put32(samples.size());
    return wave + samples;
}

bool hasAudioDevice() {
    return !QMediaDevices::audioOutputs().isEmpty();
}

} // namespace

// One file's playback: a sound effect, or a decoding media player once an effect has found
// that it cannot read the file. Each playing takes a fresh effect, as a finished one may stay
// silent when it is played again.
class QtSoundPort::Voice {
  public:
    Voice(const QString& path, std::function<void()> unplayable)
        : url_(QUrl::fromLocalFile(path)), unplayable_(std::move(unplayable)) {}

    bool isSounding() const {
        if (player_) {
            return player_->playbackState() == QMediaPlayer::PlayingState;
        }
        // Still loading counts as sounding: playing starts as soon as the file is read.
        return effect_ && (effect_->isPlaying() || effect_->status() == QSoundEffect::Loading ||
                           effect_->status() == QSoundEffect::Null);
    }

    void play() {
        if (player_) {
            if (player_->error() != QMediaPlayer::NoError) {
                unplayable_(); // a file nothing can decode
                return;
            }
            player_->setPosition(0);
            player_->play();
            return;
        }
        effect_ = std::make_unique<QSoundEffect>();
        QObject::connect(effect_.get(), &QSoundEffect::statusChanged, effect_.get(), [this] {
            if (effect_->status() == QSoundEffect::Error) {
                useMediaPlayer();
            }
        });
        effect_->setSource(url_);
        effect_->play();
    }

  private:
    void useMediaPlayer() {
        output_ = std::make_unique<QAudioOutput>();
        player_ = std::make_unique<QMediaPlayer>();
        player_->setAudioOutput(output_.get());
        QObject::connect(player_.get(), &QMediaPlayer::errorOccurred, player_.get(),
                         [this] { unplayable_(); });
        player_->setSource(url_);
        player_->play();
    }

    QUrl url_;
    std::function<void()> unplayable_;
    std::unique_ptr<QSoundEffect> effect_;
    std::unique_ptr<QAudioOutput> output_;
    std::unique_ptr<QMediaPlayer> player_;
};

QtSoundPort::QtSoundPort() = default;
QtSoundPort::~QtSoundPort() = default;

void QtSoundPort::playFile(const std::string& path) {
    if (!hasAudioDevice() || !QFile::exists(QString::fromStdString(path))) {
        beep();
        return;
    }
    play(path, [this] { beep(); });
}

void QtSoundPort::play(const std::string& path, const std::function<void()>& unplayable) {
    auto found = voices_.find(path);
    if (found == voices_.end()) {
        forgetQuietVoices();
        found =
            voices_.emplace(path, std::make_unique<Voice>(QString::fromStdString(path), unplayable))
                .first;
    }
    if (!found->second->isSounding()) {
        found->second->play();
    }
}

void QtSoundPort::beep() {
    if (!hasAudioDevice()) {
        QApplication::beep();
        return;
    }
    if (!beepFile_) {
        auto file =
            std::make_unique<QTemporaryFile>(QDir::tempPath() + "/vizadivu-beep-XXXXXX.wav");
        if (!file->open() || file->write(beepWave()) < 0 || !file->flush()) {
            QApplication::beep();
            return;
        }
        beepFile_ = std::move(file);
    }
    // Our own tone falls back on the desktop's bell, never on itself.
    play(beepFile_->fileName().toStdString(), [] { QApplication::beep(); });
}

void QtSoundPort::forgetQuietVoices() {
    if (voices_.size() < kKeptVoices) {
        return;
    }
    std::erase_if(voices_, [](const auto& entry) { return !entry.second->isSounding(); });
}

} // namespace vizadivu
