// A joining machine given no host name looks for the host among its neighbours: probes that say
// only 9999, a time limit, and the host name dialog again when no one answers.
#include <algorithm>

#include "core/model/session_state.h"
#include "net/host_search.h"
#include "net/network_windows.h"
#include "newgame_fixture.h"
#include "platform/headless/loopback_sockets.h"

namespace newgame_test {
namespace {

class LanSearch : public NewGameFixture {
  protected:
    headless::LoopbackSocketFactory& Sockets() { return platform_->sockets; }

    // Main menu "Multiplayer", LAN, join, a name and a blank host name.
    void ScriptBlankJoin() {
        Choose(CSpelersDlg::kIdd, 1003);
        Choose(CMultiplayerDlg::kIdd, 1001);
        Choose(CStartjoinDlg::kIdd, 1001);
        Name("Bob");
        Script(CHostnaamDlg::kIdd,
               {ScriptStep::Edit(CHostnaamDlg::kIdHost, "   "), ScriptStep::Click(kIdOk)});
    }
    // The clock's tick after `ms` more milliseconds, with the network delivered first.
    void TickAfter(std::uint64_t ms) {
        Sockets().Pump();
        platform_->clock.Advance(ms);
        View().RunClockTick();
    }
    int ProbesSent() const {
        const auto& sent = platform_->sockets.Sent();
        return static_cast<int>(std::count_if(sent.begin(), sent.end(), [](const auto& message) {
            return message.data == "9999" && message.error == platform::SocketError::None;
        }));
    }
};

TEST(SearchCandidates, AreTheNeighboursOtherThanThisMachineAtMostTen) {
    struct Case {
        std::vector<std::string> neighbours;
        std::vector<std::string> candidates;
    };
    const std::vector<Case> cases{
        {{"\\\\ALPHA", " beta ", "Me", "10.0.0.9", "", "   "}, {"ALPHA", "beta"}},
        {{"alpha", "ALPHA", "\\\\alpha", "me.", "ME"}, {"alpha", "me."}},
        {{"a", "b", "c", "d", "e", "f", "g", "h", "i", "me", "j", "k"},
         {"a", "b", "c", "d", "e", "f", "g", "h", "i", "j"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(net::SearchCandidates(c.neighbours, "me", "10.0.0.9"), c.candidates);
}

TEST_F(LanSearch, FindsTheHostAmongSilentAndUnknownMachinesAndJoinsIt) {
    headless::SocketEventLog hostLog;
    std::unique_ptr<platform::Socket> host = Sockets().CreateSocket(hostLog);
    ASSERT_TRUE(host->Listen(5466));
    Sockets().AddHost("hostbox");
    Sockets().AddSilentHost("quiet");
    Sockets().SetNeighbours({Sockets().LocalHostName(), "quiet", "nobody", "\\\\hostbox"});
    ScriptBlankJoin();
    View().OnNewGame();
    EXPECT_EQ(g_statusText, "Searching for available games... ");
    EXPECT_NE(g_networkSeat, 2);

    TickAfter(100);

    // The host heard one connection that said 9999, the probe, and then the join.
    Sockets().Pump();
    EXPECT_EQ(ProbesSent(), 1);
    EXPECT_EQ(std::count(hostLog.events.begin(), hostLog.events.end(), "accept"), 2);
    EXPECT_EQ(g_networkSeat, 2);
    EXPECT_EQ(g_settingsString176, "hostbox");
    EXPECT_EQ(g_statusText, "Waiting for host to start game... ");
    EXPECT_EQ(TimesShown(CHostnaamDlg::kIdd), 1);
}

TEST_F(LanSearch, AProbeThatCannotSayItSearchedIsShownAndTheHostIsStillJoined) {
    headless::SocketEventLog hostLog;
    std::unique_ptr<platform::Socket> host = Sockets().CreateSocket(hostLog);
    ASSERT_TRUE(host->Listen(5466));
    Sockets().AddHost("hostbox");
    Sockets().SetNeighbours({"hostbox"});
    ScriptBlankJoin();
    View().OnNewGame();
    // The probe is the socket made after the host's.
    const int probe = static_cast<headless::LoopbackSocket*>(host.get())->Id() + 1;
    ASSERT_NE(Sockets().Find(probe), nullptr);
    Sockets().FailSends(probe, platform::SocketError::ConnectionReset);

    TickAfter(100);

    const std::vector<std::string>& statuses = Window().statusTextsSet;
    EXPECT_NE(std::find(statuses.begin(), statuses.end(), "socket send ERROR 9999"),
              statuses.end());
    EXPECT_EQ(g_networkSeat, 2);
    EXPECT_EQ(g_statusText, "Waiting for host to start game... ");
}

TEST_F(LanSearch, TenSilentMachinesEndTheSearchAtTheTimeLimitAndAskAgain) {
    std::vector<std::string> silent;
    for (int i = 0; i < 10; ++i) {
        silent.push_back("quiet" + std::to_string(i));
        Sockets().AddSilentHost(silent.back());
    }
    Sockets().SetNeighbours(silent);
    ScriptBlankJoin();
    Cancel(CHostnaamDlg::kIdd);
    Cancel(CSpelersDlg::kIdd);
    View().OnNewGame();

    TickAfter(net::kProbeLimitMs - 1);
    EXPECT_EQ(g_statusText, "Searching for available games... ");
    EXPECT_EQ(TimesShown(CHostnaamDlg::kIdd), 1);

    TickAfter(1);
    const std::vector<std::string>& statuses = Window().statusTextsSet;
    ASSERT_GE(statuses.size(), 2u);
    // The error stands while the host name dialog is shown again; the restart then clears it.
    EXPECT_EQ(statuses[statuses.size() - 2],
              "ERROR - Can't find the host's game. Be sure to start a host game first.");
    // The host name dialog once more; its Cancel goes back to the main menu.
    EXPECT_EQ(ShownIds(), (std::vector<int>{163, 241, 242, 165, 209, 209, 163}));
    EXPECT_EQ(g_networkSeat, 0);
    EXPECT_TRUE(g_canNewGame);
    EXPECT_TRUE(g_canOpen);
    EXPECT_EQ(ProbesSent(), 0);
}

TEST_F(LanSearch, NoNeighbourAsksAgainAndATypedHostIsJoined) {
    headless::SocketEventLog hostLog;
    std::unique_ptr<platform::Socket> host = Sockets().CreateSocket(hostLog);
    ASSERT_TRUE(host->Listen(5466));
    Sockets().AddHost("hostbox");
    ScriptBlankJoin();
    Script(CHostnaamDlg::kIdd,
           {ScriptStep::Edit(CHostnaamDlg::kIdHost, " hostbox "), ScriptStep::Click(kIdOk)});
    View().OnNewGame();

    TickAfter(0);

    EXPECT_EQ(TimesShown(CHostnaamDlg::kIdd), 2);
    EXPECT_EQ(g_networkSeat, 2);
    EXPECT_EQ(g_settingsString176, "hostbox");
    EXPECT_EQ(g_statusText, "Waiting for host to start game... ");
}

}  // namespace
}  // namespace newgame_test
