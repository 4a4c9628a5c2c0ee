// The game's sound channels on Qt Multimedia's audio output.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include <QAudioFormat>
#include <QByteArray>

#include "platform/sound.h"

class QAudioSink;

namespace qtplatform {

// The samples of a WAVE file and their format.
struct PcmSound {
    QAudioFormat format;
    QByteArray samples;
};

// The samples of an uncompressed 8, 16 or 32-bit PCM WAVE file; nullopt for anything else.
std::optional<PcmSound> ReadWave(const QByteArray& file);

// Each channel plays its sound on an audio output of its own, opened anew for every sound.
// QSoundEffect, which keeps one output and reloads it, lost or cut most of the short sounds
// played a moment apart.
class QtSoundPlayer : public platform::SoundPlayer {
  public:
    QtSoundPlayer();
    ~QtSoundPlayer() override;
    QtSoundPlayer(const QtSoundPlayer&) = delete;
    QtSoundPlayer& operator=(const QtSoundPlayer&) = delete;

    // A missing or unreadable file, or a machine without an audio device, plays nothing and
    // reports nothing.
    void Play(const std::string& wavePath, bool loop) override;
    void Stop() override;
    void PlayAside(const std::string& wavePath) override;

  private:
    class Channel {
      public:
        ~Channel();
        void Play(const PcmSound& sound, bool loop);
        void Stop();

      private:
        QAudioSink* sink_ = nullptr;  // owns the device it reads from
    };

    const PcmSound* Load(const std::string& wavePath);

    std::map<std::string, std::optional<PcmSound>> sounds_;
    Channel game_;
    Channel aside_;
};

}  // namespace qtplatform
