// A joined machine's half of the dispatch: the seat list, the start, its own placement and turn,
// the host's mirrored events, the end and chat. Everything comes from the host, the only peer.
#include <array>
#include <string>

#include "core/model/game_state.h"
#include "core/model/options.h"
#include "core/model/session_state.h"
#include "core/rules/turn_order.h"
#include "core/turn/events.h"
#include "core/turn/game_sounds.h"
#include "core/turn/queues.h"
#include "core/turn/turn_state.h"
#include "maps/map_catalogue.h"
#include "maps/map_loader.h"
#include "maps/map_selection.h"
#include "net/board_state.h"
#include "net/dispatch.h"
#include "net/message_text.h"
#include "net/messages.h"
#include "net/net_links.h"
#include "net/network.h"
#include "net/peer_board.h"
#include "platform/platform.h"
#include "platform/window_services.h"
#include "render/painting.h"
#include "render/window_title.h"

namespace net {

using namespace net_code;

namespace {

const char kPlacementStatus[] = ", initial army placement.    ++Chat program on the taskbar++";

const std::string& NameOf(std::int32_t player) {
    return g_playerNames[At(std::clamp(player, 0, kMaxPlayers))];
}

bool Read(std::string_view payload) {
    return ReadPeerBoard(payload, 1) == nullptr;
}

bool TakeSeatList(Network& network, std::string_view payload) {
    if (g_hasNetworkGameStarted) return false;
    const std::optional<::SeatList> list = DecodeSeatList(payload);
    if (list && list->seat == 0) {
        EndJoin(network, "ERROR - The host's game is full: every seat is taken.");
        return true;
    }
    if (!list || list->seat < 2 || list->seat > list->seatCount || list->seatCount > 5)
        return false;
    std::array<std::string, 6> names{};
    for (int seat = 1; seat <= list->seatCount; ++seat) {
        const std::optional<std::string> name = CleanPlayerName(list->names[At(seat)]);
        if (!name) return false;
        names[At(seat)] = *name;
    }
    g_networkSeat = list->seat;
    g_joinedSeatCount = list->seatCount;
    // A machine that left frees its seat: the later seats move up, and a seat freed stays on
    // the players panel without a name until the game starts.
    for (int seat = 1; seat <= kBoardNamedPlayers; ++seat)
        g_playerNames[At(seat)] = seat <= list->seatCount ? names[At(seat)] : " ";
    g_playerCount = std::max(g_playerCount, g_joinedSeatCount);
    events::RedrawPlayersPanel();
    return true;
}

std::string WithoutTrailingBlanks(const std::string& text) {
    return text.substr(0, text.find_last_not_of(' ') + 1);
}

// A map from a file is not carried by the network: this machine plays the map file of that name
// from its own map folder, loaded now unless it is the one loaded already. `shownMap` is the
// name of the map this machine had before the board named its map.
bool SelectBoardMap(Network& network, const std::string& shownMap) {
    const bool fromFile = g_mapName.find_first_not_of(' ') != std::string::npos;
    if (fromFile) {
        const bool loaded = g_isMapCustom && g_isMapFileLoaded &&
                            WithoutTrailingBlanks(shownMap) == WithoutTrailingBlanks(g_mapName);
        if (!loaded) maps::OnLoadMap(network.Platform());
        if (g_isMapCustom && g_isMapFileLoaded) return true;
        EndNetworkGame(network, "Invalid Map, End of Game.");
        return false;
    }
    const BuiltinMap* map = &BuiltinMapOfBoard(
        [](std::int32_t t) { return IsTerritorySlot(t) && g_territories[At(t)].owner != 0; });
    const PreviousMapFlags previous = CurrentMapFlags();
    g_wasMapSelected = *DefaultMap().flag;
    ClearMapFlags();
    *map->flag = true;
    maps::ReloadMapIfChanged(previous);
    return true;
}

bool GameStart(Network& network, std::string_view payload) {
    if (g_hasNetworkGameStarted || !PeekCurrentPlayer(payload)) return false;
    // The map first: its set-up fixes the territory count the board is checked against.
    std::string shownMap;
    {
        const std::optional<BoardState> state = DecodeBoardState(payload, nullptr);
        if (!state) return false;
        shownMap = g_mapName;
        g_mapName = state->mapName;
        for (int t = 1; t <= kBoardTerritories; ++t)
            g_territories[At(t)].owner = state->territories[At(t)].owner;
    }
    if (!SelectBoardMap(network, shownMap)) return true;
    if (!Read(payload)) return false;
    g_hasNetworkGameStarted = true;
    // The cards pane shows the hands of this game, not those of the demo it replaces.
    g_playerRecordSnapshot = g_players;
    events::ShowStatus(NameOf(1) + ", initial army placement.   ++Chat program on the taskbar++");
    render::UpdateWindowTitle(network.Platform().window);
    events::RedrawBoard();
    QueueNextPlayerEvent();
    network.ShowChatWindow();
    return true;
}

// This seat's placement or turn: a repeat of the one already open is only answered.
bool OwnPlacement(Network& network, std::string_view payload) {
    if (!g_hasNetworkGameStarted || PeekCurrentPlayer(payload) != g_networkSeat) return false;
    if (g_isOwnTurnOpen || g_hasPlacedOwn) {
        SendBoard(network, kAckPlacementBegins, 1);
        return true;
    }
    if (!Read(payload)) return false;
    g_isOwnTurnOpen = g_hasPlacedOwn = true;
    if (g_areStrongholdsOn) {
        g_isStrongholdChoice = true;
        g_isInitialPlacement = false;
        QueueNextPlayerEvent();
        QueueMessage(StrongholdPromptText());
    } else {
        g_isInitialPlacement = true;
        QueuePlacementPrompt();
    }
    SendBoard(network, kAckPlacementBegins, 1);
    return true;
}

bool OwnTurn(Network& network, std::string_view payload) {
    if (!g_hasNetworkGameStarted || PeekCurrentPlayer(payload) != g_networkSeat) return false;
    const std::optional<std::int32_t> turns = PeekTurnsPlayed(payload, g_networkSeat);
    if (g_isOwnTurnOpen || (turns && *turns == g_ownTurnMark)) {
        SendBoard(network, kAckTurnBegins, 1);
        return true;
    }
    if (!turns || !Read(payload)) return false;
    g_isOwnTurnOpen = true;
    g_ownTurnMark = *turns;
    g_isInitialPlacement = g_isStrongholdChoice = false;
    RepaintWholeBoard();
    SendBoard(network, kAckTurnBegins, 1);
    g_isHumanTurnStarted = false;
    return true;
}

bool Acknowledged(int pendingCode) {
    if (g_ackPendingCode != pendingCode) return true;  // a stale acknowledgement changes nothing
    ClearWatchdog();
    g_isOwnTurnOpen = false;
    return true;
}

// The host's mirrored events: shown only while this seat is not playing its own part.
bool Mirror(int code, std::string_view payload) {
    if (!g_hasNetworkGameStarted) return false;
    if (g_isOwnTurnOpen) {
        // The host's echo of a turn this seat is playing leaves its board alone. Only the host
        // naming this seat as the next player is shown, so that its player sees whose turn it
        // is rather than the name of the one before.
        if (code == kNextPlayer && PeekCurrentPlayer(payload) == g_networkSeat)
            ShowReceived(event_type::kNextPlayer, g_networkSeat);
        return true;
    }
    const std::int32_t remembered = g_currentPlayer;
    if (!Read(payload)) return false;
    switch (code) {
        case kTerritorySelected:
            MarkTerritoryAndSync(g_syncTerritory);
            return true;
        case kPlacementStep:
            ShowReceived(event_type::kPlacementStep, g_currentPlayer);
            return true;
        case kPlayerRepaint:
            ShowReceived(event_type::kPlayerRepaint, g_currentPlayer);
            return true;
        case kHumanTurnStarts:
        case kOtherTurn:
            RepaintWholeBoard();
            events::ShowStatus(NameOf(g_currentPlayer) + " to play..");
            return true;
        case kNextPlayer:
            ShowReceived(event_type::kNextPlayer, g_currentPlayer);
            rules::SetCurrentPlayer(remembered);
            return true;
        case kCardsTurnedIn:
            ShowCardNotice();
            return true;
        case kCardsWindowOff:
            ShowReceived(event_type::kCardsWindowOff);
            return true;
        case kCardsRelay:
            ShowCardsNoticeForAWhile();
            return true;
        case kTerritoryUpdate:
            if (g_syncTerritory >= 1 && g_syncTerritory <= g_territoryCount) {
                QueueRecord update;
                update.type = event_type::kTerritory;
                update.a = g_syncTerritory;
                update.b = g_syncArmies;
                update.c = g_syncOwner;
                update.d = g_syncMarked ? 1 : 0;
                events::Publish(update, events::Origin::kReceived);
            }
            return true;
        case kOtherPlacement:
            RepaintWholeBoard();
            events::ShowStatus(NameOf(g_currentPlayer) + kPlacementStatus);
            return true;
        case kContinentHighlight:
            ShowReceived(event_type::kContinentGained, g_syncContinent, kYes);
            return true;
        case kContinentRepaint:
            ShowReceived(event_type::kContinentRepaint, g_syncContinent, kNo);
            return true;
        default:
            return false;
    }
}

bool QuitRelay(Network& network, std::string_view payload) {
    const std::optional<std::int32_t> quitter = PeekCurrentPlayer(payload);
    if (!quitter || *quitter < 1 || *quitter > kMaxPlayers) return false;
    EndNetworkGame(network, NameOf(*quitter) + ", has quit the game, End of Game.");
    return true;
}

bool Won(std::string_view payload) {
    if (!g_hasNetworkGameStarted || ReadPeerWin(payload, 1) != nullptr) return false;
    ShowGameWon();
    return true;
}

// Every player's line begins with his name; a line that none wrote is the host's own notice.
bool IsPlayersLine(const std::string& line) {
    for (int p = 1; p <= kMaxPlayers; ++p) {
        const std::string& name = g_playerNames[At(p)];
        if (name.find_first_not_of(' ') != std::string::npos && line.rfind(name + ": ", 0) == 0)
            return true;
    }
    return false;
}

// The host refused what this seat played of its placement or turn: its player reads why, and
// that part is over here; the host hands it again with its own board, or passes it on.
bool BoardRefused(Network& network, std::string_view payload) {
    const std::string text = CleanText(payload, kChatLineMost);
    if (!g_hasNetworkGameStarted || text.empty()) return false;
    events::ShowStatus(text);
    network.AddChatLine(text);
    if (g_isGameOver) return true;
    if (g_ackPendingCode == kPlacementDone || g_ackPendingCode == kTurnEnded) ClearWatchdog();
    g_isOwnTurnOpen = g_hasPlacedOwn = false;
    g_ownTurnMark = -1;
    for (bool* enable :
         {&g_canAttack, &g_canAdd, &g_canMove, &g_canCards, &g_canNextPlayer, &g_canCancel})
        *enable = false;
    for (bool* phase : {&g_isInitialPlacement, &g_isStrongholdChoice, &g_isAttackFrom,
                        &g_isAttackTo, &g_isMoveFrom, &g_isMoveTo, &g_isAddForTerritories,
                        &g_isAddForContinents, &g_isAddForCards})
        *phase = false;
    return true;
}

bool Chat(Network& network, std::string_view payload) {
    const std::string line = CleanText(payload, kChatLineMost);
    if (line.empty()) return false;
    network.AddChatLine(line);
    if (!g_hasNetworkGameStarted || IsPlayersLine(line)) return true;
    // Shown as the host shows it, with the players panel and card counts of the host's board,
    // which came just before it; a seat in its own turn keeps its own counts.
    events::ShowStatus(line);
    if (!g_isOwnTurnOpen) {
        g_playerRecordSnapshot = g_players;
        events::RedrawPlayersPanel();
    }
    return true;
}

}  // namespace

bool JoinedReceive(Network& network, int code, std::string_view payload) {
    switch (code) {
        case kSeatList:
            return TakeSeatList(network, payload);
        case kGameStart:
            return GameStart(network, payload);
        case kPlacementBegins:
            return OwnPlacement(network, payload);
        case kTurnBegins:
            return OwnTurn(network, payload);
        case kHostQuits:
            if (g_hasNetworkGameStarted)
                EndNetworkGame(network, kServerQuitText);
            else
                EndJoin(network, kHostGoneText);
            return true;
        case kQuitRelay:
            return QuitRelay(network, payload);
        case kAckPlacementDone:
            return Acknowledged(kPlacementDone);
        case kAckTurnEnded:
            return Acknowledged(kTurnEnded);
        case kGameWon:
            return Won(payload);
        case kHostChat:
            return Chat(network, payload);
        case kBoardRefused:
            return BoardRefused(network, payload);
        default:
            return Mirror(code, payload);
    }
}

}  // namespace net
