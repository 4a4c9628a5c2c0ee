// Sound and shell services that record what the game asked of them.
#pragma once

#include <string>
#include <vector>

#include "platform/shell.h"
#include "platform/sound.h"

namespace headless {

// Keeps each request in call order and plays nothing: Play appends the path and loop flag to
// played, PlayAside appends only the path to playedAside, and Stop just counts.
class RecordingSound : public platform::SoundPlayer {
  public:
    // The defaulted equality lets a test compare the whole played list with an expected vector in
    // one step.
    struct Played {
        std::string wavePath;
        bool loop;
        bool operator==(const Played&) const = default;
    };
    void Play(const std::string& wavePath, bool loop) override {
        played.push_back({wavePath, loop});
    }
    void Stop() override { ++stops; }
    void PlayAside(const std::string& wavePath) override { playedAside.push_back(wavePath); }

    std::vector<Played> played;
    int stops = 0;
    std::vector<std::string> playedAside;
};

class RecordingShell : public platform::Shell {
  public:
    // Both calls record the request before answering, so a refused call still shows in urls or
    // mails.
    bool OpenUrl(const std::string& url) override {
        urls.push_back(url);
        return succeeds;
    }
    bool OpenMail(const std::string& mailtoLink) override {
        mails.push_back(mailtoLink);
        return succeeds;
    }

    std::vector<std::string> urls;
    std::vector<std::string> mails;
    bool succeeds = true;  // what both operations answer
};

}  // namespace headless
