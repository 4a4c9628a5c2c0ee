// Reading the game list and writing this host's entry against real local HTTP and FTP servers:
// the lines kept, the bytes written, and each failure told once with nothing remembered.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "core/model/session_state.h"
#include "core/turn/turn_state.h"
#include "net/game_list.h"
#include "net/messages.h"
#include "platform/curl/curl_transfer.h"
#include "platform/headless/test_platform.h"
#include "shell/settings.h"
#include "tests/net/list_servers.h"
#include "view/child_view.h"

namespace {

// 08:21:37 UTC on 9 December 2026.
constexpr std::int64_t kDec9 = 1796804497;

// Builds an open entry, with closed passed as false, the World map name padded to fourteen
// characters and no rules, so a test can write a slot file and compare what the reader keeps with
// the same text.
std::string Entry(const std::string& host, const std::string& name, std::int64_t seconds) {
    return game_list::ComposeEntry(host, false, "World         ", {}, name, seconds);
}

class GameListServers : public ::testing::Test {
  protected:
    // The list servers start before anything else. A fatal failure here stops the test body from
    // running, so no test reads from servers that are not there.
    void SetUp() override {
        ASSERT_TRUE(servers_.Start()) << "the local list servers did not start";
        servers_.Export();
        // HOME points at the temporary folder, so settings saved during a test, as in the
        // publishing test, are written there and not in the real home.
        test_ = std::make_unique<headless::TestPlatform>(
            std::map<std::string, std::string>{{"HOME", home_.Path().string()}},
            home_.Path().string());
        // Every service is a headless test double except transfer_, the real curl transfer, so
        // that the list is read and written over actual HTTP and FTP.
        platform_ = std::make_unique<platform::Platform>(
            platform::Platform{test_->window, test_->dialogs, test_->sound, test_->files,
                               test_->shell, test_->clock, test_->random, test_->sockets, transfer_,
                               test_->fileDialogs, test_->glyphs, test_->imageDecoder});
        view_ = std::make_unique<CChildView>(*platform_);
        // Every test starts at kDec9, and published entries carry the clock's time.
        test_->clock.Set(kDec9);
    }

    // The view is dropped first, while the platform, the transfer and the servers it was built on
    // still exist.
    void TearDown() override { view_.reset(); }

    // Only the texts are collected; captions are not compared.
    std::vector<std::string> MessageBoxes() const {
        std::vector<std::string> texts;
        for (const auto& call : test_->window.messageBoxes) texts.push_back(call.text);
        return texts;
    }

    // Members are destroyed in reverse order, so the view goes first and the servers and the home
    // folder last.
    nettest::TempFolder home_;
    listtest::ListServers servers_;
    // Built with game_list::kTimeouts, so its transfers use the same limits as the game list.
    curl::CurlTransfer transfer_{game_list::kTimeouts};
    std::unique_ptr<headless::TestPlatform> test_;
    std::unique_ptr<platform::Platform> platform_;
    std::unique_ptr<CChildView> view_;
};

TEST_F(GameListServers, FetchKeepsTheGoodSlotFilesInOrderWithTheirSlots) {
    // The status character sits at index 85, as the disabled test shows, so an 85-character status
    // file has none and the status comes back empty.
    servers_.Write("game+.txt", std::string(85, 'x'));
    servers_.Write("game0.txt", Entry("198.51.100.1", "first", 100));
    servers_.Write("game1.txt", Entry("198.51.100.2", "second", 200) + "\r\n");
    // Slot 2 has no file at all; slot 3 holds something that is no entry.
    servers_.Write("game3.txt", std::string("\x7f"
                                            "ELF\0\0\0",
                                            7) +
                                    std::string(120, '\x01'));
    std::string withEscape = Entry("198.51.100.4", "fourth", 400);
    // Position 30 gets an escape character; the reader keeps the line but writes a space in its
    // place.
    withEscape[30] = '\x1b';
    servers_.Write("game4.txt", withEscape);

    std::string status;
    EXPECT_TRUE(view_->FetchInternetGameList(status));

    EXPECT_EQ(status, "");  // 85 characters: no status character
    EXPECT_TRUE(MessageBoxes().empty());
    // Three lines are kept: slot 2 has no file and slot 3 is binary, so both are dropped. Slot 1's
    // trailing CR LF is stripped.
    ASSERT_EQ(g_gameListLines.size(), 3u);
    EXPECT_EQ(g_gameListLines[0], Entry("198.51.100.1", "first", 100));
    EXPECT_EQ(g_gameListLines[1], Entry("198.51.100.2", "second", 200));
    EXPECT_EQ(g_gameListLines[2].substr(0, 30), withEscape.substr(0, 30));
    EXPECT_EQ(g_gameListLines[2][30], ' ');
    // The slot numbers run in step with the kept lines, one per line.
    EXPECT_EQ(g_gameListSlots, (std::vector<std::int32_t>{0, 1, 4}));
    // The missing file is a free slot, as a blank one is.
    EXPECT_EQ(g_gameListMissingSlots, std::vector<std::int32_t>{2});
}

// A 126-character status file with 'E' at index 85 marks the service as disabled. The slot files
// are then not read, even though game0.txt holds a valid entry, and the fixed disabled text is
// shown once.
TEST_F(GameListServers, ADisabledServiceSaysSoAndReadsNoSlot) {
    std::string statusFile(126, ' ');
    statusFile[85] = 'E';
    servers_.Write("game+.txt", statusFile);
    servers_.Write("game0.txt", Entry("198.51.100.1", "first", 100));
    std::string status;
    view_->FetchInternetGameList(status);
    EXPECT_EQ(status, "E");
    EXPECT_TRUE(g_gameListLines.empty());
    EXPECT_EQ(MessageBoxes(), (std::vector<std::string>{game_list::kDisabledText}));
}

TEST_F(GameListServers, ServersThatDoNotAnswerAreToldOnceAndTheProgramGoesOn) {
    nettest::SilentListener silent;
    // Two failures: a listener that accepts but never answers, and a free port where nothing
    // listens. Each must return false with status "D", keep no lines and show exactly one message
    // box.
    for (const std::uint16_t port : {silent.Port(), nettest::FreeLoopbackPort()}) {
        setenv("MAROVEK_GAME_LIST_WEB", ("127.0.0.1:" + std::to_string(port)).c_str(), 1);
        // The message boxes are cleared for each port, so the count belongs to that port alone.
        test_->window.messageBoxes.clear();
        std::string status;
        EXPECT_FALSE(view_->FetchInternetGameList(status));
        EXPECT_EQ(status, "D");
        EXPECT_TRUE(g_gameListLines.empty());
        EXPECT_EQ(MessageBoxes().size(), 1u) << port;
    }
}

TEST_F(GameListServers, PublishWritesTheEntryIntoTheSlotsFileAndClosingOverwritesIt) {
    servers_.Write("game2.txt", std::string(126, ' '));
    // Slot 3's entry is expected in game3-list.txt, where it replaces the 300 characters already
    // there, while the blank game2.txt must stay as it was.
    servers_.Write("game3-list.txt", std::string(300, '3'));
    g_settingsString236 = "Evening game";
    g_isSavingHostAddress = true;
    // The game name is saved with g_isSavingHostAddress set, and the flag is reset afterwards. The
    // name "Evening game" then appears in the published entry.
    shell::SaveSettings(view_->Platform());
    g_isSavingHostAddress = false;
    // These three rule settings correspond to EntryRules{true, true, true} in the expected entry.
    g_isOneForOneRule = 'j';
    g_areStrongholdsOn = true;
    g_isTroopExperienceOn = true;

    view_->PublishGameListEntry(3, "203.0.113.5", 0);

    const game_list::EntryRules rules{true, true, true};
    const std::string open = game_list::ComposeEntry("203.0.113.5", false, "World         ", rules,
                                                     "Evening game", kDec9);
    EXPECT_TRUE(MessageBoxes().empty());
    EXPECT_EQ(servers_.Read("game3-list.txt"), open);
    EXPECT_EQ(servers_.Read("game2.txt"), std::string(126, ' '));
    EXPECT_EQ(g_publishedGameSlot, 3);
    EXPECT_EQ(g_publishedHostText, "203.0.113.5");

    test_->clock.Set(kDec9 + 3600);
    // An hour later, passing 1 instead of 0 rewrites the same file as a closed entry that carries
    // the new time.
    view_->PublishGameListEntry(3, "203.0.113.5", 1);
    const std::string closed = servers_.Read("game3-list.txt");
    EXPECT_EQ(closed, game_list::ComposeEntry("203.0.113.5", true, "World         ", rules,
                                              "Evening game", kDec9 + 3600));
    // In a closed entry, the first 25 characters hold "Closed" padded with spaces.
    EXPECT_EQ(closed.substr(0, 25), "Closed" + std::string(19, ' '));
    // kDec9 + 3600 is 09:21:37 UTC on 9 December 2026. Its time field at columns 60 to 75 reads
    // "Dec 09 2026 0921", with the seconds dropped.
    EXPECT_EQ(closed.substr(60, 16), "Dec 09 2026 0921");
    EXPECT_TRUE(MessageBoxes().empty());
}

// A slot whose file the server lacks is free: the entry is written as that slot's file.
TEST_F(GameListServers, PublishingInASlotWithoutItsFileMakesTheFile) {
    view_->PublishGameListEntry(4, "203.0.113.5", 0);
    EXPECT_TRUE(MessageBoxes().empty());
    // The file the server lacked is created, and it starts with the host address.
    EXPECT_EQ(servers_.Read("game4.txt").substr(0, 11), "203.0.113.5");
    EXPECT_EQ(g_publishedGameSlot, 4);
}

TEST_F(GameListServers, AFailedPublicationIsToldOnceAndTheGameStaysUnlisted) {
    servers_.Write("game1.txt", std::string(126, ' '));
    std::uint16_t otherPort = 0;
    std::unique_ptr<nettest::ChildProcess> other;
    struct Case {
        const char* what;
        std::int32_t slot;
        std::function<void()> arrange;
    };
    // Two ways to fail: a second FTP server on the same games folder that accepts only other
    // credentials, and the real FTP server stopped.
    const std::vector<Case> cases{
        {"login refused", 1,
         [&] {
             // A server on the same folder that knows only somebody else.
             otherPort = nettest::FreeLoopbackPort();
             other = std::make_unique<nettest::ChildProcess>(
                 std::vector<std::string>{nettest::Python(), MAROVEK_FTP_SERVER_SCRIPT,
                                          std::to_string(otherPort), "someone.else", "secret12",
                                          servers_.GamesFolder()},
                 (home_.Path() / "other-ftp.log").string());
             ASSERT_TRUE(nettest::WaitUntilAccepting(otherPort, *other));
             setenv("MAROVEK_GAME_LIST_FTP", ("127.0.0.1:" + std::to_string(otherPort)).c_str(), 1);
         }},
        {"server down", 1, [&] { servers_.StopFtp(); }},
    };
    for (const Case& c : cases) {
        servers_.Export();
        c.arrange();
        test_->window.messageBoxes.clear();
        // The sentinel 99 shows that a failed publication does not record the slot.
        g_publishedGameSlot = 99;
        view_->PublishGameListEntry(c.slot, "203.0.113.5", 0);
        EXPECT_EQ(MessageBoxes().size(), 1u) << c.what;
        EXPECT_EQ(g_publishedGameSlot, 99) << c.what;
        // The slot's blank file on the server is left untouched.
        EXPECT_EQ(servers_.Read("game1.txt"), std::string(126, ' ')) << c.what;
    }
}

}  // namespace
