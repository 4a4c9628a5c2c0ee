// The one channel from the game to whoever shows it. The rules, the computer player and the
// network append the events of the game to the event queue, which the clock plays at its pace,
// or publish them at once where the player must see them now; every machine's presenter and a
// host's network side observe what is published.
#pragma once

#include <cstdint>
#include <string>

#include "core/turn/queues.h"

namespace events {

// Where a published event comes from, for observers that act on some only.
enum class Origin {
    kQueue,     // played from the event queue by the game clock
    kNow,       // shown at once: the rules acting for this machine's own player
    kReceived,  // a joined machine's copy of what its host played
};

class Observer {
  public:
    virtual ~Observer() = default;
    virtual void OnGameEvent(const QueueRecord& event, Origin origin) = 0;
};

// Observers are told in the order they were attached; one that goes detaches itself first.
void Attach(Observer& observer);
void Detach(Observer& observer);
void Publish(const QueueRecord& event, Origin origin = Origin::kNow);

// The events that only ever happen at once (the queued ones are in event_type).
void PlaySound(std::int32_t sound);
// The status line's text; a passing one stays only until the idle pass shows the remembered one.
void ShowStatus(const std::string& text);
void ShowPassingStatus(const std::string& text);
void RedrawPlayersPanel();
// Every territory as the displayed board holds it, in its own highlight, and the players panel.
void RedrawBoard();
// A message box captioned with the game's name, with the exclamation icon.
void Alert(const std::string& text);

}  // namespace events
