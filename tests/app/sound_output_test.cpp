// Refused board clicks heard through the real sound output: the game view plays them through the
// program's Qt sound player into a PulseAudio server of the test's own, whose null sink is
// recorded.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <memory>
#include <string>
#include <vector>

#include "core/model/files.h"
#include "core/model/game_state.h"
#include "core/model/options.h"
#include "core/rules/turn_order.h"
#include "core/turn/queues.h"
#include "core/turn/turn_state.h"
#include "platform/headless/test_platform.h"
#include "platform/qt/qt_sound_player.h"
#include "tests/app/private_sound_server.h"
#include "tests/view/input/input_fixture.h"
#include "view/child_view.h"

namespace {

// Runs the event loop for `ms` milliseconds, as the program's would between clicks.
void RunEventsFor(int ms) {
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < ms) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

class SoundOutput : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(server_.Ready())
            << "pulseaudio (Debian's pulseaudio, installed by scripts/install_deps.sh) did not "
               "start:\n"
            << server_.ServerLog();
        // Before the application exists: the sound output finds its server once, at start.
        ::setenv("PULSE_SERVER", server_.Address().c_str(), 1);
        static int argc = 1;
        static char name[] = "sound_output_tests";
        static char* argv[] = {name, nullptr};
        app_ = std::make_unique<QGuiApplication>(argc, argv);
        home_ = test_support::MakeTemporaryFolder("sound-home");
        platform_ = std::make_unique<headless::TestPlatform>(
            std::map<std::string, std::string>{{"HOME", home_}}, MAROVEK_APP_DIR);
        sound_ = std::make_unique<qtplatform::QtSoundPlayer>();
        headless::TestPlatform& t = *platform_;
        gamePlatform_ = std::make_unique<platform::Platform>(platform::Platform{
            t.window, t.dialogs, *sound_, t.files, t.shell, t.clock, t.random, t.sockets,
            t.transfer, t.fileDialogs, t.glyphs, t.imageDecoder, &t.webViews});
        view_ = std::make_unique<CChildView>(*gamePlatform_);
        g_programFolder = MAROVEK_APP_DIR;
        g_isDemoRunning = false;
        EmptyQueues();
        SetUpBoard();
    }
    void TearDown() override {
        view_.reset();
        sound_.reset();
        gamePlatform_.reset();
        platform_.reset();
        app_.reset();
        std::filesystem::remove_all(home_);
    }

    // The input tests' board: player 1 holds 1 and 3, player 2 holds 2, 4 and 5; 1 and 4 are not
    // neighbours.
    static void SetUpBoard() {
        ClearMapFlags();
        g_screenSize = 2;
        g_screenWidth = 1280;
        g_screenHeight = 1024;
        rules_test::BuildBoard(5, {{1, 2}, {1, 3}, {2, 4}, {3, 4}, {2, 5}},
                               {{{1, 2}, 3, {}}, {{3, 4, 5}, 2, {}}});
        for (int t = 1; t <= 5; ++t) {
            g_labelPositions[t] = {input_test::kLabels[t].x, input_test::kLabels[t].y};
            g_territoryPicked[t] = 'n';
            g_territoryHighlight[t] = 'n';
        }
        input_test::ComposeBoard();
        const int owners[] = {0, 1, 2, 1, 2, 2};
        for (int t = 1; t <= 5; ++t) rules_test::Own(t, owners[t], 3);
        rules_test::CountPlayers();
        g_displayedTerritories = g_territories;
        g_playerCount = 2;
        g_humanPlayerCount = 2;
        g_gameKind = 1;
        rules::SetCurrentPlayer(1);
        g_roundCounter = 10;
        g_isSoundOff = false;
    }

    void Click(int t) {
        const auto [x, y] = input_test::LabelPoint(t);
        view_->OnLButtonDown(x, y);
    }

    apptest::PrivateSoundServer server_;
    std::unique_ptr<QGuiApplication> app_;
    std::string home_;
    std::unique_ptr<headless::TestPlatform> platform_;
    std::unique_ptr<qtplatform::QtSoundPlayer> sound_;
    std::unique_ptr<platform::Platform> gamePlatform_;
    std::unique_ptr<CChildView> view_;
};

// The three refusals a player meets most, twice over, 450 ms apart: another player's territory
// in the placement and as an attack source, and a territory that is no neighbour as the target.
// Each is heard whole: the sound lasts about 220 ms.
TEST_F(SoundOutput, EveryRefusedClickIsHeardWhole) {
    apptest::SinkRecording recording(server_);
    ASSERT_TRUE(recording.Started()) << "parec and pacat (Debian's pulseaudio-utils) recorded "
                                        "nothing";
    struct Refusal {
        bool* phase;
        int territory;
    };
    const Refusal refusals[] = {
        {&g_isInitialPlacement, 2}, {&g_isAttackFrom, 2}, {&g_isAttackTo, 4}};
    g_initialArmiesLeft = 3;
    g_fromTerritory = 1;
    int clicks = 0;
    for (int round = 0; round < 2; ++round) {
        for (const Refusal& refusal : refusals) {
            board_input::CloseAllPhases();
            *refusal.phase = true;
            Click(refusal.territory);
            ++clicks;
            EXPECT_TRUE(*refusal.phase) << "the refused click leaves its phase open";
            RunEventsFor(450);
        }
    }
    RunEventsFor(300);
    const std::vector<apptest::HeardSound> heard = recording.Stop(150);
    std::string found;
    for (const apptest::HeardSound& s : heard)
        found += " " + std::to_string(s.startMs) + "+" + std::to_string(s.lengthMs) + "ms";
    ASSERT_EQ(static_cast<int>(heard.size()), clicks) << "heard:" << found;
    for (const apptest::HeardSound& s : heard) EXPECT_GE(s.lengthMs, 150) << "heard:" << found;
    // Nothing changed on the board.
    EXPECT_EQ(g_territories[2].owner, 2);
    EXPECT_EQ(g_territories[1].armies, 3);
}

}  // namespace
