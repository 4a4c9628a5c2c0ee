// The game's events shown on this machine: the board drawn, the sounds played, the status line,
// the players panel and the card notice. Whatever the rules, the computer players or the other
// machines do reaches this machine's player only through here.
#pragma once

#include "core/turn/events.h"

class CChildView;

class Presenter : public events::Observer {
  public:
    explicit Presenter(CChildView& view);
    ~Presenter() override;
    Presenter(const Presenter&) = delete;
    Presenter& operator=(const Presenter&) = delete;

    void OnGameEvent(const QueueRecord& event, events::Origin origin) override;

  private:
    CChildView& view_;
};
