// New Game's Internet road with scripted dialogs, a scripted game list and the in-memory network:
// hosting with the list or with friends, the router dialog, joining from the Games window or by
// a typed address, and the Settings command for hosting.
#include <fstream>
#include <iterator>

#include "core/commands/command_ids.h"
#include "net/game_list.h"
#include "net/messages.h"
#include "newgame_fixture.h"
#include "setup/internet_dialogs.h"
#include "setup/new_game.h"
#include "shell/frame_layout.h"
#include "shell/quit.h"
#include "shell/settings.h"

namespace newgame_test {
namespace {

// 08:21:37 UTC on 9 December 2026.
constexpr std::int64_t kDec9 = 1796804497;
// The host address the tests publish and connect to.
const std::string kPublic = "203.0.113.5";

// Slot -1 is the page for the list's own state; the tests set it to be unreadable or disabled.
std::string Url(std::int32_t slot) {
    return game_list::SlotUrl(game_list::CurrentServers().web, slot);
}

// An entry for an open game on World with default rules, timestamped with the given seconds.
std::string Entry(const std::string& host, const std::string& name, std::int64_t seconds) {
    return game_list::ComposeEntry(host, false, "World         ", {}, name, seconds);
}

// Reads at most 19 bytes of the raw settings file from the offset, stopping at a NUL or at the end
// of the file. For example, a stored "  " reads back as two spaces.
std::string SettingsSlot(std::size_t offset) {
    std::ifstream in(g_settingsFilePath, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    std::string text;
    for (std::size_t i = offset; i < offset + 19 && i < bytes.size() && bytes[i] != 0; ++i)
        text.push_back(bytes[i]);
    return text;
}

class InternetChain : public NewGameFixture {
  protected:
    void SetUp() override {
        NewGameFixture::SetUp();
        // A fixed clock makes every timestamp in entries, file names and shown texts predictable.
        platform_->clock.Set(kDec9);
    }

    headless::ScriptedTransfer& Transfer() { return platform_->transfer; }

    // The external address is saved only while the saving flag is raised, and the flag is raised
    // only around this one save.
    void StoreHostSettings(const std::string& external, const std::string& gameName) {
        g_settingsString216 = external;
        g_settingsString236 = gameName;
        g_isSavingHostAddress = true;
        shell::SaveSettings(View().Platform());
        g_isSavingHostAddress = false;
    }

    // The choices pick multiplayer, Internet and host, accept the options and name the host Ann.
    // Then listChoice 1000 lists the game, and 1001 leads to the router dialog.
    void ScriptHost(int listChoice) {
        Choose(CSpelersDlg::kIdd, 1003);
        Choose(CMultiplayerDlg::kIdd, 1002);
        Choose(CStartjoinDlg::kIdd, 1000);
        Ok(COpties1Dlg::kIdd);
        Name("Ann");
        Choose(CAskftpDlg::kIdd, listChoice);
    }

    // Like hosting, except that choice 1001 joins and the player is named Bob.
    void ScriptJoinStart() {
        Choose(CSpelersDlg::kIdd, 1003);
        Choose(CMultiplayerDlg::kIdd, 1002);
        Choose(CStartjoinDlg::kIdd, 1001);
        Name("Bob");
    }

    // Returns the most recent showing of the template, or null if it never appeared.
    const headless::ShownDialog* LastShown(int templateId) const {
        const headless::ShownDialog* found = nullptr;
        for (const auto& shown : platform_->dialogs.Shown())
            if (shown.templateId == templateId) found = &shown;
        return found;
    }
};

TEST_F(InternetChain, HostPublishesInTheOldestSlotAndF2ClosesTheEntryBeforePlacement) {
    StoreHostSettings(kPublic, "Ann's game");
    // Slot 0 is 100 s old, slot 1 cannot be parsed, slot 2 is 900 s old, slot 3 is 50 s old and
    // slot 4 is 10 s old.
    Transfer().SetPage(Url(-1), std::string(126, ' '));
    Transfer().SetPage(Url(0), Entry("198.51.100.1", "other", kDec9 - 100));
    Transfer().SetPage(Url(1), "not a line");
    Transfer().SetPage(Url(2), Entry("198.51.100.2", "older", kDec9 - 900));
    Transfer().SetPage(Url(3), Entry("198.51.100.3", "newer", kDec9 - 50));
    Transfer().SetPage(Url(4), Entry("198.51.100.4", "newest", kDec9 - 10));
    for (const char* name : {"game0.txt", "game1.txt", "game2.txt", "game3.txt", "game4.txt"})
        Transfer().SetFtpFile(name, std::string(126, ' '));
    ScriptHost(1000);
    View().OnNewGame();

    // The template ids shown, in the order New Game showed them.
    EXPECT_EQ(ShownIds(), (std::vector<int>{163, 241, 242, 249, 165, 354}));
    ASSERT_NE(LastShown(CStartjoinDlg::kIdd), nullptr);
    EXPECT_EQ(LastShown(CStartjoinDlg::kIdd)->texts.at(CStartjoinDlg::kIdNote),
              "(not for 56k modems)");
    EXPECT_TRUE(g_isInternetGame);
    EXPECT_TRUE(g_isHostWaiting);
    EXPECT_EQ(g_statusText, "Waiting for others to join...   Your IP:   " + kPublic);
    // Slot 1 gave nothing and no slot is free; of the games listed, slot 2 is the oldest.
    EXPECT_EQ(g_publishedGameSlot, 2);
    // The entry is composed with the current rules; the one-for-one rule is on when its value is
    // 'j'.
    const game_list::EntryRules rules{g_isOneForOneRule == 'j', g_areStrongholdsOn,
                                      g_isTroopExperienceOn};
    const std::string open =
        game_list::ComposeEntry(kPublic, false, "World         ", rules, "Ann's game", kDec9);
    EXPECT_EQ(Transfer().FtpFiles()[2].second, open);
    EXPECT_TRUE(MessageBoxTexts().empty());

    // F2's start, here with two computer players and nobody joined.
    Choose(CPlayers810Dlg::kIdd, 1002);
    View().Game().StartNetworkGame();
    EXPECT_FALSE(g_isInitialPlacement);
    ASSERT_FALSE(QueuedMessageTexts().empty());
    EXPECT_EQ(QueuedMessageTexts().front(), "Wait a moment for the game to start...");
    // One minute later the clock ticks until placement begins, at most ten times.
    platform_->clock.Set(kDec9 + 60);
    for (int tick = 0; tick < 10 && !g_isInitialPlacement; ++tick) View().RunClockTick();
    EXPECT_TRUE(g_isInitialPlacement);
    const std::string closed = Transfer().FtpFiles()[2].second;
    // Closing rewrites the first 25 characters and the stamp at 60..75 but keeps 25..59. At kDec9
    // + 60 the stamp reads 0822.
    EXPECT_EQ(closed.substr(0, 25), "Closed" + std::string(19, ' '));
    EXPECT_EQ(closed.substr(25, 35), open.substr(25, 35));
    EXPECT_EQ(closed.substr(60, 16), "Dec 09 2026 0822");
}

// A list server that does not answer: the host is told so in the game's words, and that its game
// goes on unlisted; it waits for players all the same.
TEST_F(InternetChain, AHostWhoseListServerDoesNotAnswerIsToldItsGameGoesOnUnlisted) {
    StoreHostSettings(kPublic, "Ann's game");
    // The transfer fails with a reason, and the message box quotes that reason in parentheses.
    Transfer().SetPage(Url(-1),
                       platform::TransferResult{false, 0, "", "Couldn't connect to server"});
    ScriptHost(1000);
    View().OnNewGame();
    EXPECT_TRUE(g_isHostWaiting);
    EXPECT_EQ(g_publishedGameSlot, game_list::kNoSlot);
    EXPECT_EQ(MessageBoxTexts(),
              std::vector<std::string>{"The list of games could not be read (Couldn't connect to "
                                       "server). Your game goes on without being listed."});
}

TEST_F(InternetChain, AListedHostThatQuitsBeforeTheStartClosesItsEntry) {
    StoreHostSettings(kPublic, "Ann's game");
    // Slot 3 is blank and has a free file, so it is taken; the first uploaded file starts with the
    // host address.
    Transfer().SetFtpFile("game3.txt", std::string(126, ' '));
    Transfer().SetPage(Url(3), std::string(126, ' '));
    Transfer().SetPage(Url(4), Entry("198.51.100.4", "other", kDec9 - 10));
    ScriptHost(1000);
    View().OnNewGame();
    ASSERT_EQ(g_publishedGameSlot, 3);
    ASSERT_EQ(Transfer().FtpFiles()[0].second.substr(0, 11), kPublic);

    // Confirming the quit sets exit reason 3. The entry is closed when the view is destroyed, two
    // minutes later, so it is stamped 0823.
    ASSERT_TRUE(ConfirmQuit(Window()));
    EXPECT_EQ(g_exitReason, 3);
    platform_->clock.Set(kDec9 + 120);
    view_.reset();
    const std::string closed = Transfer().FtpFiles()[0].second;
    EXPECT_EQ(closed.substr(0, 25), "Closed" + std::string(19, ' '));
    EXPECT_EQ(closed.substr(60, 16), "Dec 09 2026 0823");
}

TEST_F(InternetChain, APrivateAddressAsksForTheExternalOneAndKeepsOnlyAnAcceptedOne) {
    platform_->sockets.SetLocalHost("box", "10.1.2.3");
    // The stored external address is blank, so the router dialog offers nothing from the settings.
    StoreHostSettings("  ", "Ann's game");
    g_hostIpText = "198.51.100.77";
    // A private address is refused with the reason, never silently.
    const std::string unreachable =
        " is an address inside your own network: players on the Internet cannot reach it. Type "
        "the external address that the Internet knows your router by.";
    struct Case {
        std::string typed;
        std::string told;
    };
    // Letters and a leading dot are invalid. Private addresses give the longer reason, with a
    // leading space trimmed from the quoted address.
    for (const Case& c : {Case{"12.ab.3.4", "Invalid IP"}, Case{".217.12.3", "Invalid IP"},
                          Case{"192.168.1.9", "192.168.1.9" + unreachable},
                          Case{" 172.20.0.1", "172.20.0.1" + unreachable}}) {
        platform_->window.messageBoxes.clear();
        ScriptHost(1001);
        Script(CHostip2Dlg::kIdd,
               {ScriptStep::Edit(CHostip2Dlg::kIdExternal, c.typed), ScriptStep::Click(kIdOk)});
        // Cancelling the players dialog ends New Game once the refused address brings it back.
        Cancel(CSpelersDlg::kIdd);
        View().OnNewGame();
        EXPECT_EQ(MessageBoxTexts(), std::vector<std::string>{c.told}) << c.typed;
        EXPECT_EQ(g_hostIpText, "198.51.100.77") << c.typed;
        EXPECT_FALSE(g_isHostWaiting) << c.typed;
        // A refused address changes neither the address in use, nor the waiting state, nor the
        // stored slot.
        EXPECT_EQ(SettingsSlot(kExternalAddressOffset), "  ") << c.typed;
    }
    // The internal address is shown; an accepted external one is kept at once.
    ScriptHost(1001);
    Script(CHostip2Dlg::kIdd,
           {ScriptStep::Edit(CHostip2Dlg::kIdExternal, "217.12.3.4"),
            ScriptStep::Edit(CHostip2Dlg::kIdGameName, "Router game"), ScriptStep::Click(kIdOk)});
    View().OnNewGame();
    ASSERT_NE(LastShown(CHostip2Dlg::kIdd), nullptr);
    EXPECT_EQ(LastShown(CHostip2Dlg::kIdd)->texts.at(CHostip2Dlg::kIdInternal), "10.1.2.3");
    EXPECT_EQ(g_hostIpText, "217.12.3.4");
    EXPECT_TRUE(g_isHostWaiting);
    EXPECT_EQ(SettingsSlot(kExternalAddressOffset), "217.12.3.4");
    EXPECT_EQ(SettingsSlot(kGameListNameOffset), "Router game");
    // "Your friends know your IP address": the Internet Game window shows it; nothing is listed.
    EXPECT_EQ(
        Dialogs().ModelessEvents().back(),
        (headless::ModelessEvent{headless::ModelessEvent::Kind::Created, CDirectipinfoDlg::kIdd}));
    CDirectipinfoDlg& window = View().Game().Internet().directIp;
    EXPECT_EQ(window.GetText(CDirectipinfoDlg::kIdAddress), "217.12.3.4");
    EXPECT_FALSE(window.IsVisible(CDirectipinfoDlg::kIdChatRoom));
    // No list is used, so the slot keeps its start-up value and no transfer is made.
    EXPECT_EQ(g_publishedGameSlot, 99);
    EXPECT_TRUE(Transfer().Calls().empty());
    // Still open when the program ends: it leaves the dialog host with the view.
    view_.reset();
    EXPECT_EQ(Dialogs().ModelessEvents().back(),
              (headless::ModelessEvent{headless::ModelessEvent::Kind::Destroyed,
                                       CDirectipinfoDlg::kIdd}));
}

TEST_F(InternetChain, TheInternetGameWindowMailsTheAddressAndChangesItOnlyWhenAccepted) {
    StoreHostSettings(kPublic, "Ann's game");
    ScriptHost(1001);
    View().OnNewGame();
    CDirectipinfoDlg& window = View().Game().Internet().directIp;
    ASSERT_TRUE(window.IsOpen());

    // Advanced reopens the router dialog; a refused address leaves both the global and the
    // window's text unchanged.
    Script(CHostip2Dlg::kIdd,
           {ScriptStep::Edit(CHostip2Dlg::kIdExternal, "217"), ScriptStep::Click(kIdOk)});
    window.UserClick(CDirectipinfoDlg::kIdAdvanced);
    EXPECT_EQ(MessageBoxTexts(), (std::vector<std::string>{"Invalid IP"}));
    EXPECT_EQ(g_hostIpText, kPublic);
    EXPECT_EQ(window.GetText(CDirectipinfoDlg::kIdAddress), kPublic);

    // An accepted address shows at once, and by the next tick it is stored and shown in the status
    // text.
    Script(CHostip2Dlg::kIdd,
           {ScriptStep::Edit(CHostip2Dlg::kIdExternal, "198.51.100.9"), ScriptStep::Click(kIdOk)});
    window.UserClick(CDirectipinfoDlg::kIdAdvanced);
    EXPECT_EQ(window.GetText(CDirectipinfoDlg::kIdAddress), "198.51.100.9");
    View().RunClockTick();
    EXPECT_EQ(SettingsSlot(kExternalAddressOffset), "198.51.100.9");
    EXPECT_EQ(g_statusText, "Waiting for others to join...   Your IP:   198.51.100.9");

    // The mail dialog's subject carries the current address, and the window is closed by the
    // following tick.
    Ok(CPrepmailDlg::kIdd);
    window.UserClick(CDirectipinfoDlg::kIdEmail);
    ASSERT_NE(LastShown(CPrepmailDlg::kIdd), nullptr);
    EXPECT_EQ(LastShown(CPrepmailDlg::kIdd)->texts.at(CPrepmailDlg::kIdSubject),
              "Marovek Game ready at IP   198.51.100.9");
    View().RunClockTick();
    EXPECT_FALSE(window.IsOpen());
}

TEST_F(InternetChain, JoinFromTheGamesWindowConnectsOnlyToAnOpenWellFormedAddress) {
    headless::SocketEventLog hostLog;
    // The host listens on the game port so that a join can actually connect.
    std::unique_ptr<platform::Socket> host = platform_->sockets.CreateSocket(hostLog);
    ASSERT_TRUE(host->Listen(5466));
    platform_->sockets.AddHost(kPublic);
    // Slot 0 is a closed game, slot 1 a host name rather than an address, slot 2 binary bytes, and
    // slot 3 a good entry ending in CRLF.
    Transfer().SetPage(Url(0), game_list::ComposeEntry(kPublic, true, "World         ", {},
                                                       "closed one", kDec9 - 50));
    Transfer().SetPage(Url(1), Entry("evil.example.com", "bait", kDec9 - 40));
    Transfer().SetPage(Url(2), std::string("\0\0binary", 8));
    Transfer().SetPage(Url(3), Entry(kPublic, "Ann's game", kDec9 - 30) + "\r\n");

    // The closed game and the address with letters are refused; nothing connects.
    for (int line : {0, 1}) {
        platform_->window.messageBoxes.clear();
        ScriptJoinStart();
        Choose(CJoinftpDlg::kIdd, 1000);
        Script(CIplistDlg::kIdd,
               {ScriptStep::Select(CIplistDlg::kIdList, line), ScriptStep::Click(kIdOk)});
        Cancel(CSpelersDlg::kIdd);
        View().OnNewGame();
        EXPECT_EQ(g_networkSeat, 0) << line;
        // The closed game is reported in the status text and the name with letters in a message
        // box; neither connects.
        EXPECT_EQ(MessageBoxTexts().size(), line == 1 ? 1u : 0u) << line;
        // A game that has begun is named as such.
        if (line == 0) {
            EXPECT_EQ(g_statusText,
                      "That game has begun already: choose another one or host a game.");
        }
    }

    ScriptJoinStart();
    Choose(CJoinftpDlg::kIdd, 1000);
    // With the binary page dropped the list has three items, so index 2 is slot 3's entry.
    Script(CIplistDlg::kIdd,
           {ScriptStep::Select(CIplistDlg::kIdList, 2), ScriptStep::Click(kIdOk)});
    View().OnNewGame();

    const CIplistDlg& games = View().Game().Internet().gameList;
    ASSERT_EQ(games.ItemCount(CIplistDlg::kIdList), 3);  // the binary file is left out
    // Each item shows at most the first 99 characters of its entry, which also drops the CRLF.
    EXPECT_EQ(games.ItemText(CIplistDlg::kIdList, 2),
              Entry(kPublic, "Ann's game", kDec9 - 30).substr(0, 99));
    EXPECT_EQ(LastShown(CIplistDlg::kIdd)->texts.at(CIplistDlg::kIdTime),
              "Universal Time (UT) is Dec 09 2026 0821");
    // A successful join takes seat 2 and stores the host address both in the global and in the
    // settings file.
    EXPECT_EQ(g_networkSeat, 2);
    EXPECT_EQ(g_settingsString196, kPublic);
    EXPECT_EQ(SettingsSlot(kInternetHostOffset), kPublic);
    EXPECT_EQ(g_statusText, "Waiting for host to start game... ");
    ASSERT_GE(g_messageCount, 3);
    // The fourth queued message is the join request sent to the host.
    EXPECT_EQ(g_messageQueue[3].type, message_type::kJoinRequest);
}

TEST_F(InternetChain, JoinByATypedAddressAsksUntilSomethingIsTyped) {
    headless::SocketEventLog hostLog;
    std::unique_ptr<platform::Socket> host = platform_->sockets.CreateSocket(hostLog);
    ASSERT_TRUE(host->Listen(5466));
    platform_->sockets.AddHost(kPublic);
    ScriptJoinStart();
    Choose(CJoinftpDlg::kIdd, 1001);
    // A host made only of spaces brings the dialog back; the second address has its spaces trimmed
    // before it is used.
    Script(CHostipDlg::kIdd,
           {ScriptStep::Edit(CHostipDlg::kIdHost, "   "), ScriptStep::Click(kIdOk)});
    Script(CHostipDlg::kIdd,
           {ScriptStep::Edit(CHostipDlg::kIdHost, " " + kPublic + " "), ScriptStep::Click(kIdOk)});
    View().OnNewGame();
    EXPECT_EQ(TimesShown(CHostipDlg::kIdd), 2);
    EXPECT_EQ(g_networkSeat, 2);
    EXPECT_EQ(g_settingsString196, kPublic);
    // Joining by a typed address never reads the game list.
    EXPECT_TRUE(Transfer().Calls().empty());
}

TEST_F(InternetChain, TheGamesWindowRefreshesAndADisabledListShowsNothing) {
    Transfer().SetPage(Url(0), Entry("198.51.100.1", "first", kDec9));
    CIplistDlg& games = View().Game().Internet().gameList;
    std::string status;
    // The first fetch fills the list from slot 0.
    View().FetchInternetGameList(status);
    std::string disabled(126, ' ');
    // A state page with 'E' at index 85 marks the list disabled; Refresh then empties the list and
    // shows kDisabledText.
    disabled[85] = 'E';
    Transfer().SetPage(Url(-1), disabled);
    Script(CIplistDlg::kIdd, {ScriptStep::Click(CIplistDlg::kIdRefresh), ScriptStep::Cancel()});
    Dialogs().RunModal(games);
    EXPECT_EQ(games.ItemCount(CIplistDlg::kIdList), 0);
    EXPECT_EQ(MessageBoxTexts(), (std::vector<std::string>{game_list::kDisabledText}));
}

TEST_F(InternetChain, HostingInternetGamesStoresOnlyAChangedAcceptedAddress) {
    StoreHostSettings("198.51.100.1", "old name");
    platform_->sockets.SetLocalHost("box", "192.168.0.4");
    struct Case {
        std::string external;
        std::string name;
        std::vector<std::string> messages;
        std::string stored;
    };
    // Typing the same address again keeps it, "217" is refused and keeps the old one, and a new
    // valid address is stored.
    const std::vector<Case> cases{
        {"198.51.100.1", "old name", {}, "198.51.100.1"},
        {"217", "new name", {"Invalid IP"}, "198.51.100.1"},
        {"217.12.3.4", "new name", {}, "217.12.3.4"},
    };
    for (const Case& c : cases) {
        platform_->window.messageBoxes.clear();
        Script(CHostip2Dlg::kIdd,
               {ScriptStep::Edit(CHostip2Dlg::kIdExternal, c.external),
                ScriptStep::Edit(CHostip2Dlg::kIdGameName, c.name), ScriptStep::Click(kIdOk)});
        // The Settings command is handled, and shows the internal address from the local host.
        EXPECT_TRUE(View().OnCommand(cmd::kHostingInternetGames));
        EXPECT_EQ(LastShown(CHostip2Dlg::kIdd)->texts.at(CHostip2Dlg::kIdInternal), "192.168.0.4");
        EXPECT_EQ(MessageBoxTexts(), c.messages) << c.external;
        EXPECT_EQ(SettingsSlot(kExternalAddressOffset), c.stored) << c.external;
    }
    // The stored game name is the last case's, after the accepted change.
    EXPECT_EQ(SettingsSlot(kGameListNameOffset), "new name");
}

}  // namespace
}  // namespace newgame_test
