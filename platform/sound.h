// The game's sound channel, and the refusal's channel beside it.
#pragma once

#include <string>

namespace platform {

class SoundPlayer {
  public:
    virtual ~SoundPlayer() = default;
    // Plays a WAVE file once or looping on the game's channel: a new sound replaces the one
    // playing. A machine without sound plays nothing and fails nothing.
    virtual void Play(const std::string& wavePath, bool loop) = 0;
    virtual void Stop() = 0;
    // Plays a short WAVE file once on a channel of its own, as the system's beep sounds beside
    // the game's sounds: it neither cuts the game's sound nor is cut by it, and a new one
    // restarts it.
    virtual void PlayAside(const std::string& wavePath) = 0;
};

}  // namespace platform
