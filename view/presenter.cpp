// What each of the game's events looks and sounds like.
#include "view/presenter.h"

#include <algorithm>

#include "core/model/game_state.h"
#include "core/model/session_state.h"
#include "core/rules/turn_order.h"
#include "core/turn/events.h"
#include "core/turn/turn_state.h"
#include "platform/window_services.h"
#include "render/painting.h"
#include "shell/idle.h"
#include "view/child_view.h"
#include "view/clock/game_clock.h"

namespace {

using events::Origin;

// Turns each game event into what this machine's player sees and hears. The presenter attaches
// itself as an observer when it is built and detaches when it goes. For each event it makes a
// short-lived Show over the view and, by the event's type, calls one drawing, sound or status
// routine. Drawing for one player runs while a rules::ActingAs for that player is in scope. Lines
// about whose turn it is or whose placement is running reach the status pane only for events
// received from the host or played from the queue on the host.
constexpr char kPlacementStatus[] = ", initial army placement.    ++Chat program on the taskbar++";

// No range check here; callers pass indices already tested or clamped.
std::size_t At(std::int32_t index) {
    return static_cast<std::size_t>(index);
}

const std::string& NameOf(std::int32_t player) {
    return g_playerNames[At(std::clamp(player, 0, kMaxPlayers))];
}

// Played here from the queue on a host, or received from the host: the network's own lines.
bool ShowsNetworkStatus(Origin origin) {
    // A received event always qualifies, and a queued one only on the host, so a joined machine
    // never shows these lines for its own queued copy.
    return origin == Origin::kReceived ||
           (origin == Origin::kQueue && g_networkSeat == network_seat::kHost);
}

class Show {
  public:
    explicit Show(CChildView& view) : view_(view) {}

    void Invalidate() { view_.Platform().window.Invalidate(); }

    // a is the territory, b its armies, c its owner, d is 1 for highlighted, and e a sound that
    // plays only when it lies between kPlaceArmies and kPlayerOut. Hiding is switched off while
    // the territory is drawn.
    void Territory(const QueueRecord& event) {
        if (!IsTerritorySlot(event.a)) return;
        const std::size_t t = At(event.a);
        g_isHidingActive = false;
        g_isHighlightOn = event.d == 1;
        if (event.e >= game_sound::kPlaceArmies && event.e <= game_sound::kPlayerOut)
            view_.PlayGameSound(static_cast<std::uint32_t>(event.e));
        g_territoryHighlight[t] = YesNo(g_isHighlightOn);
        // The displayed board keeps what was drawn, so later repaints show this state rather than
        // the current tables.
        g_displayedTerritories[t] = {event.c, event.b};
        render::DrawTerritoryArmies(view_.Platform(), event.a, event.b, event.c, g_isHighlightOn);
        Invalidate();
        g_isHidingActive = true;
    }

    // The territory as the displayed board holds it, in the highlight in force.
    void Displayed(std::int32_t territory) {
        if (!IsTerritorySlot(territory)) return;
        const TerritoryState& shown = g_displayedTerritories[At(territory)];
        render::DrawTerritoryArmies(view_.Platform(), territory, shown.armies, shown.owner,
                                    g_isHighlightOn);
    }

    void Continent(const QueueRecord& event, bool gained) {
        // A gained continent sets the busy flag, a repaint clears it; b goes to the drawing as a
        // one-character mark.
        if (gained) {
            view_.PlayGameSound(game_sound::kContinentTaken);
            SetBusy();  // stays on: the continent is shown highlighted until it is repainted
        } else {
            ClearBusy();
        }
        game_clock::DrawContinent(view_, event.a, static_cast<char>(event.b), 0);
        Invalidate();
    }

    void NextPlayer(std::int32_t player, Origin origin) {
        if (!IsPlayer(player)) return;
        rules::ActingAs current(player);
        render::DrawPlayersPanel(view_.Platform());
        Invalidate();
        // Nothing goes to the status line while the host is waiting.
        if (ShowsNetworkStatus(origin) && !g_isHostWaiting)
            Status(NameOf(player) + " to play..", true);
    }

    // The player's territories that hold more than one army: the ones a placement changed.
    void PlacedTerritories(std::int32_t player, char mark) {
        // Bounded by both the map's count and the table size; slot 0 is never visited.
        for (int t = 1; t <= g_territoryCount && t <= kMaxTerritories; ++t) {
            const TerritoryState& state = g_territories[At(t)];
            // A territory with one army is left alone; only those with two or more are marked and
            // redrawn.
            if (state.owner != player || state.armies <= 1) continue;
            g_territoryHighlight[At(t)] = static_cast<std::uint8_t>(mark);
            render::DrawTerritoryArmies(view_.Platform(), t, state.armies, state.owner,
                                        g_isHighlightOn);
        }
        Invalidate();
    }

    void PlayerRepaint(std::int32_t player) {
        if (!IsPlayer(player)) return;
        rules::ActingAs current(player);
        ClearBusy();
        PlacedTerritories(player, kNo);
    }

    // The busy flag is on while the territories are redrawn, and hiding is lifted for that time
    // only in a game that hides territories.
    void PlacementStep(std::int32_t player, Origin origin) {
        if (!IsPlayer(player)) return;
        rules::ActingAs current(player);
        // Only an event received from another machine redraws the players panel here.
        if (origin == Origin::kReceived) render::DrawPlayersPanel(view_.Platform());
        view_.PlayGameSound(game_sound::kPlaceArmies);
        SetBusy();
        if (g_areTerritoriesHidden) g_isHidingActive = false;
        PlacedTerritories(player, kYes);
        ClearBusy();
        if (g_areTerritoriesHidden) g_isHidingActive = true;
        if (ShowsNetworkStatus(origin)) Status(NameOf(player) + kPlacementStatus, true);
    }

    void CardTurnIn(const QueueRecord& event) {
        // The six fields are stored in reverse order, f first and a last.
        g_lastCardTurnIn = {event.f, event.e, event.d, event.c, event.b, event.a};
        view_.ShowCardsNotice();
        g_isCardsPanelShown = true;
    }

    void CardsWindowOff() {
        view_.HideCardsNotice();
        g_isCardsPanelShown = false;
    }

    void PlayersPanel() {
        render::DrawPlayersPanel(view_.Platform());
        Invalidate();
    }

    // Every territory as the displayed board holds it, each in its own highlight.
    void Board() {
        for (std::int32_t t = 1; t <= g_territoryCount && t <= kMaxTerritories; ++t) {
            const TerritoryState& shown = g_displayedTerritories[At(t)];
            render::DrawTerritoryArmies(view_.Platform(), t, shown.armies, shown.owner,
                                        IsYes(g_territoryHighlight[At(t)]));
        }
        PlayersPanel();
    }

    // Every territory as the tables hold it: what a hiding or fastest game shows.
    void RevealedBoard(bool highlight) {
        // The count is clamped to 0..kMaxTerritories, so a negative count draws nothing.
        for (int t = 1; t <= std::clamp(g_territoryCount, 0, kMaxTerritories); ++t)
            render::DrawTerritoryArmies(view_.Platform(), t, g_territories[At(t)].armies,
                                        g_territories[At(t)].owner, highlight);
        Invalidate();
    }

    // A remembered text stays: the idle pass shows it again over any passing one.
    void Status(const std::string& text, bool remembered) {
        // A text that is not remembered is written to the pane but not kept; when
        // StatusDisplayText gives no text, the pane is left unchanged.
        if (remembered) g_statusText = text;
        if (const std::optional<std::string> shown = StatusDisplayText(text))
            view_.Platform().window.SetStatusPane(0, *shown);
    }

    void Alert(const std::string& text) {
        view_.Platform().window.MessageBox(text, "Marovek", platform::MessageButtons::Ok,
                                           platform::MessageIcon::Exclamation);
    }

  private:
    CChildView& view_;
};

}  // namespace

Presenter::Presenter(CChildView& view) : view_(view) {
    events::Attach(*this);
}

Presenter::~Presenter() {
    events::Detach(*this);
}

void Presenter::OnGameEvent(const QueueRecord& event, Origin origin) {
    // Show holds only the view reference, so making one for each event costs nothing and keeps no
    // state between events.
    Show show(view_);
    switch (event.type) {
        case event_type::kTerritory:
            return show.Territory(event);
        case event_type::kText:
            return show.Status(event.text, true);
        case event_type::kCardTurnIn:
            return show.CardTurnIn(event);
        case event_type::kCardsWindowOff:
            return show.CardsWindowOff();
        case event_type::kContinentGained:
            return show.Continent(event, true);
        case event_type::kContinentRepaint:
            return show.Continent(event, false);
        case event_type::kNextPlayer:
            return show.NextPlayer(event.a, origin);
        case event_type::kPlayerRepaint:
            return show.PlayerRepaint(event.a);
        case event_type::kPlacementStep:
            return show.PlacementStep(event.a, origin);
        case event_type::kSound:
            return view_.PlayGameSound(static_cast<std::uint32_t>(event.a));
        case event_type::kStatus:
            // A status event is remembered only when a is 1; a text event always is.
            return show.Status(event.text, event.a == 1);
        case event_type::kPlayersPanel:
            return show.PlayersPanel();
        case event_type::kAlert:
            return show.Alert(event.text);
        case event_type::kBattleResult:
            // A battle result only draws the territory; a marked territory also invalidates the
            // window.
            return show.Displayed(event.a);
        case event_type::kTerritoryMarked:
            show.Displayed(event.a);
            return show.Invalidate();
        case event_type::kBoard:
            return show.Board();
        case event_type::kRevealBoard:
            return show.RevealedBoard(event.a == 1);
        default:
            return;  // a pause, a step of the game's own, or what another observer takes
    }
}
