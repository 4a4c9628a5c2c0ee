// Boards received from the other machines: checked against the game in play before they apply.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace net {

// Decodes a board from a peer and applies it when it fits the game in play; otherwise nothing
// changes and the answer says what was wrong. On the host, `sender` is the seat it came from.
const char* ReadPeerBoard(std::string_view payload, std::int32_t sender);
// The same for a board that ends the game: applied only when it shows a won game.
const char* ReadPeerWin(std::string_view payload, std::int32_t sender);
// The same for a board that ends the seat's turn: a finished game is no turn's end.
const char* ReadPeerTurnEnd(std::string_view payload, std::int32_t sender);
// The host hands a seat its placement or its turn with this board; the boards that seat sends
// until the next hand-over may differ from it only by that seat's own play. The same part handed
// again keeps the board it began with.
void RememberSeatTurnStart(std::string_view payload, bool placement);
void ForgetSeatTurnStart();
// A board of the seat's part refused once more: answers how many have been in that part.
int CountSeatRefusal();
// The host's tables back to the board the seat's part began with; false when none is known.
bool RestoreSeatTurnStart();
// Single fields of a board, read without applying it; nullopt when the text fails its checks.
std::optional<std::int32_t> PeekTurnsPlayed(std::string_view payload, std::int32_t player);
std::optional<std::int32_t> PeekCurrentPlayer(std::string_view payload);

}  // namespace net
