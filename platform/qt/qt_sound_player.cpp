// The game's sound channels on Qt Multimedia's audio output.
#include "platform/qt/qt_sound_player.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include <QAudioDevice>
#include <QAudioSink>
#include <QFile>
#include <QIODevice>
#include <QMediaDevices>

namespace qtplatform {
namespace {

// The game's sounds are a few hundred kilobytes; anything far larger is no sound of ours.
constexpr qint64 kMaxWaveBytes = qint64{16} << 20;

// Reads four bytes as an unsigned little-endian number, as RIFF stores its lengths and rates:
// bytes 10 00 00 00 give 16.
std::uint32_t Le32(const char* p) {
    const auto* u = reinterpret_cast<const unsigned char*>(p);
    return u[0] | (u[1] << 8) | (u[2] << 16) | (static_cast<std::uint32_t>(u[3]) << 24);
}

std::uint16_t Le16(const char* p) {
    const auto* u = reinterpret_cast<const unsigned char*>(p);
    return static_cast<std::uint16_t>(u[0] | (u[1] << 8));
}

// The samples of a sound read once or round and round, for the output that pulls them.
class PcmSource : public QIODevice {
  public:
    PcmSource(QByteArray samples, bool loop, QObject* parent)
        : QIODevice(parent), samples_(std::move(samples)), loop_(loop) {}
    bool isSequential() const override { return true; }
    // A looping source never runs dry, so it reports the whole sample buffer as always available;
    // a single play reports only what is left after the read position.
    qint64 bytesAvailable() const override {
        const qint64 left = samples_.size() - at_;
        return (loop_ ? samples_.size() : left) + QIODevice::bytesAvailable();
    }

  protected:
    // Copies from the read position, wrapping to the start when looping; a single play returns
    // fewer bytes, then 0, once the end is reached. An empty buffer returns 0 at once, which also
    // keeps a looping source from spinning forever.
    qint64 readData(char* data, qint64 maxSize) override {
        qint64 done = 0;
        while (done < maxSize && !samples_.isEmpty()) {
            if (at_ == samples_.size()) {
                if (!loop_) break;
                at_ = 0;
            }
            const qint64 n = std::min(maxSize - done, samples_.size() - at_);
            std::memcpy(data + done, samples_.constData() + at_, static_cast<std::size_t>(n));
            done += n;
            at_ += n;
        }
        return done;
    }
    // The output only pulls samples, so writing is refused.
    qint64 writeData(const char*, qint64) override { return -1; }

  private:
    QByteArray samples_;
    bool loop_;
    // Read position into samples_, from 0 up to its size.
    qint64 at_ = 0;
};

}  // namespace

// Walks the chunks after the 12-byte RIFF header; a "fmt " chunk must come before the "data"
// chunk, or the data chunk is skipped and nothing is returned.
std::optional<PcmSound> ReadWave(const QByteArray& file) {
    const char* p = file.constData();
    const qint64 size = file.size();
    if (size < 12 || std::memcmp(p, "RIFF", 4) != 0 || std::memcmp(p + 8, "WAVE", 4) != 0)
        return std::nullopt;
    std::optional<QAudioFormat> format;
    for (qint64 at = 12; at + 8 <= size;) {
        const qint64 length = Le32(p + at + 4);
        const qint64 body = at + 8;
        // A chunk claiming more bytes than remain in the file ends the read with nothing.
        if (length > size - body) return std::nullopt;
        if (std::memcmp(p + at, "fmt ", 4) == 0) {
            if (length < 16 || Le16(p + body) != 1) return std::nullopt;  // PCM only
            const int channels = Le16(p + body + 2);
            const int rate = static_cast<int>(Le32(p + body + 4));
            const int bits = Le16(p + body + 14);
            // One or two channels at 4000 to 192000 Hz are accepted; anything else is refused
            // rather than handed to the output.
            if (channels < 1 || channels > 2 || rate < 4000 || rate > 192000) return std::nullopt;
            QAudioFormat f;
            f.setChannelCount(channels);
            f.setSampleRate(rate);
            switch (bits) {
                case 8:
                    f.setSampleFormat(QAudioFormat::UInt8);
                    break;
                case 16:
                    f.setSampleFormat(QAudioFormat::Int16);
                    break;
                case 32:
                    f.setSampleFormat(QAudioFormat::Int32);
                    break;
                default:
                    return std::nullopt;
            }
            format = f;
        } else if (std::memcmp(p + at, "data", 4) == 0 && format) {
            // Whole frames only.
            const qint64 usable = length - length % format->bytesPerFrame();
            // A trailing partial frame is dropped: 1001 bytes of 16-bit stereo, 4 bytes a frame,
            // keep 1000.
            return PcmSound{*format, file.mid(body, usable)};
        }
        // Chunks are padded to an even length, so a 7-byte chunk's successor starts 8 bytes past
        // its body.
        at = body + length + (length & 1);
    }
    return std::nullopt;
}

QtSoundPlayer::QtSoundPlayer() = default;

QtSoundPlayer::~QtSoundPlayer() = default;

// Each path is read once; an unreadable or oversized file is cached as nullopt, so later calls
// fail without touching the disk again. Pointers into the map stay valid as entries are added.
const PcmSound* QtSoundPlayer::Load(const std::string& wavePath) {
    auto it = sounds_.find(wavePath);
    if (it == sounds_.end()) {
        std::optional<PcmSound> sound;
        QFile file(QString::fromLocal8Bit(wavePath));
        if (file.open(QIODevice::ReadOnly) && file.size() <= kMaxWaveBytes)
            sound = ReadWave(file.readAll());
        it = sounds_.emplace(wavePath, std::move(sound)).first;
    }
    return it->second ? &*it->second : nullptr;
}

void QtSoundPlayer::Play(const std::string& wavePath, bool loop) {
    // Stopped before loading, so a missing file still silences the sound that was playing.
    game_.Stop();
    if (const PcmSound* sound = Load(wavePath)) game_.Play(*sound, loop);
}

void QtSoundPlayer::Stop() {
    game_.Stop();
}

// A separate channel: a sound played aside never loops and leaves the game channel's sound
// playing.
void QtSoundPlayer::PlayAside(const std::string& wavePath) {
    aside_.Stop();
    if (const PcmSound* sound = Load(wavePath)) aside_.Play(*sound, false);
}

QtSoundPlayer::Channel::~Channel() {
    Stop();
}

void QtSoundPlayer::Channel::Play(const PcmSound& sound, bool loop) {
    Stop();
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull() || sound.samples.isEmpty()) return;
    sink_ = new QAudioSink(device, sound.format);
    // Parented to the sink, so deleting the sink in Stop deletes the source too.
    auto* source = new PcmSource(sound.samples, loop, sink_);
    source->open(QIODevice::ReadOnly);
    sink_->start(source);
}

// The output stops at once and goes with the device it read from.
void QtSoundPlayer::Channel::Stop() {
    if (sink_ == nullptr) return;
    sink_->stop();
    delete sink_;
    sink_ = nullptr;
}

}  // namespace qtplatform
