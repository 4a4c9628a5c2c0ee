// Fuzzes Open of a saved game on real files: the bytes are opened as the user's chosen file and,
// when Open accepts them, the game is continued, played on by the clock and saved again; the
// saved file must be accepted again, so that no game the program writes is ever refused.
#include <stdlib.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/model/files.h"
#include "core/model/game_state.h"
#include "core/model/options.h"
#include "core/model/screen.h"
#include "core/model/session_state.h"
#include "core/turn/turn_state.h"
#include "fuzz/fuzz_support.h"
#include "fuzz/program_fuzz.h"
#include "net/network.h"
#include "platform/headless/test_platform.h"
#include "setup/saved_game.h"
#include "setup/setup_state.h"
#include "view/child_view.h"
#include "view/process_state.h"

namespace {

const std::string& Folder() {
    static const std::string folder = [] {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "marovek-fuzz-saved-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
        return pattern;
    }();
    return folder;
}

std::vector<std::uint8_t> ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteAll(const std::string& path, const std::uint8_t* data, std::size_t size) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

// The board's own numbers agree with the board, and what a turn adds stays in its bounds.
void RequireSoundGame() {
    fuzz::Require(g_currentPlayer >= 0 && g_currentPlayer <= g_playerCount, "current player");
    for (int p = 1; p <= kMaxPlayers; ++p) {
        std::int32_t held = 0;
        for (int t = 1; t <= TerritoriesInPlay(); ++t) held += g_territories[t].owner == p ? 1 : 0;
        fuzz::Require(g_players[p][player_field::kTerritories] == held, "territory count");
    }
    for (int t = 1; t <= kMaxTerritories; ++t)
        fuzz::Require(
            g_territories[t].armies >= 0 && g_territories[t].armies <= saved_game::kMaxArmies,
            "armies");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // A shorter file is refused by its length alone; a longer one is read for its record.
    if (size < saved_game::kSize) return 0;
    ResetProcessState();
    // The reserved first byte picks the file's name: a built-in map's game or a campaign's.
    const std::string path =
        Folder() + ((data[0] & 1) != 0 ? "/CMPGN_Fuzz.Mrvek" : "/World_Fuzz.Mrvek");
    WriteAll(path, data, size);
    headless::TestPlatform platform({{"HOME", Folder()}}, Folder(), {1280, 1024});
    CChildView view(platform.platform);
    fuzz::UseProgramScreen(Folder());
    g_isDemoRunning = false;  // the start-up demo ends with the user's first click
    g_isFastSpeed = g_isFastestSpeed = true;
    g_isSoundOff = true;
    platform.clock.Set(1'700'000'000);
    platform.fileDialogs.ScriptOpen(path);
    platform.window.ScriptAnswer(platform::MessageAnswer::Yes);
    view.OnOpen();
    // MAROVEK_FUZZ_VERBOSE=1 tells how far an input got, to check that seeds reach the game.
    const bool verbose = std::getenv("MAROVEK_FUZZ_VERBOSE") != nullptr;
    if (verbose)
        std::fprintf(stderr, "opened %d (player %d of %d): %s\n", g_hasOpenedFileName ? 1 : 0,
                     g_currentPlayer, g_playerCount,
                     platform.window.messageBoxes.empty()
                         ? ""
                         : platform.window.messageBoxes.back().text.c_str());
    if (!g_hasOpenedFileName) return 0;
    RequireSoundGame();

    // Played on: the computers' turns run on the clock, and a human's turn is ended once its
    // player may end it.
    for (int tick = 0; tick < 600 && !g_hasFinishedGame && !g_isGameOver; ++tick) {
        view.RunClockTick();
        if (tick % 100 == 99 && g_canNextPlayer) net::NextPlayer(view.Net());
    }
    RequireSoundGame();
    if (verbose)
        std::fprintf(stderr, "played on to player %d of %d, round %d, over %d, can save %d\n",
                     g_currentPlayer, g_playerCount, g_roundCounter, g_isGameOver ? 1 : 0,
                     g_canSave ? 1 : 0);
    if (g_hasFinishedGame || g_isGameOver || !g_canSave) return 0;

    view.OnSave();
    const std::vector<std::uint8_t> again = ReadAll(path);
    fuzz::Require(again.size() == saved_game::kSize, "saved size");
    saved_game::Bytes bytes{};
    std::copy(again.begin(), again.end(), bytes.begin());
    const std::optional<std::string> fault = saved_game::Check(saved_game::Unpack(bytes));
    if (fault) std::fprintf(stderr, "the game's own save is refused: %s\n", fault->c_str());
    fuzz::Require(!fault, "a saved game opens again");
    return 0;
}
