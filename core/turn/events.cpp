// The channel's observers and the events that are only ever published.
#include "core/turn/events.h"

#include <algorithm>
#include <vector>

namespace events {

namespace {

std::vector<Observer*>& Observers() {
    static std::vector<Observer*> observers;
    return observers;
}

void PublishNew(std::int32_t type, std::int32_t a = 0, std::string text = {}) {
    QueueRecord event;
    event.type = type;
    event.a = a;
    event.text = std::move(text);
    Publish(event);
}

}  // namespace

void Attach(Observer& observer) {
    Observers().push_back(&observer);
}

void Detach(Observer& observer) {
    std::erase(Observers(), &observer);
}

void Publish(const QueueRecord& event, Origin origin) {
    // A copy: an observer may attach or detach another while it is told.
    const std::vector<Observer*> observers = Observers();
    for (Observer* observer : observers) observer->OnGameEvent(event, origin);
}

void PlaySound(std::int32_t sound) {
    PublishNew(event_type::kSound, sound);
}

void ShowStatus(const std::string& text) {
    PublishNew(event_type::kStatus, 1, text);
}

void ShowPassingStatus(const std::string& text) {
    PublishNew(event_type::kStatus, 0, text);
}

void RedrawPlayersPanel() {
    PublishNew(event_type::kPlayersPanel);
}

void RedrawBoard() {
    PublishNew(event_type::kBoard);
}

void Alert(const std::string& text) {
    PublishNew(event_type::kAlert, 0, text);
}

}  // namespace events
