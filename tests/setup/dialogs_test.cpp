// The set-up dialogs as the user meets them: their texts, their enabling and the personalities.
#include <set>

#include "core/model/game_state.h"
#include "core/model/options.h"
#include "maps/creating_maps_notice.h"
#include "newgame_fixture.h"
#include "setup/personalities.h"
#include "shell/storage.h"

namespace newgame_test {
namespace {

// Opens a dialog as a host would, without a host: fresh controls, then OnInitDialog.
void Open(CDialog& dialog) {
    // Recreating the controls discards what an earlier Open left, so one dialog member can be
    // reopened after its fields change and show only the new state.
    dialog.CreateControls();
    dialog.OnInitDialog();
}

// An exact, case- and space-sensitive match against any control of the template. "Japan  Korea"
// therefore needs its two spaces.
bool HasText(const CDialog& dialog, const std::string& text) {
    for (const ControlTemplate& control : dialog.Template().controls)
        if (control.text == text) return true;
    return false;
}

using SetupDialogsTest = NewGameFixture;

// The caption must match exactly; each listed text only has to appear on some control, in any
// order.
TEST_F(SetupDialogsTest, TemplatesCarryTheGamesTexts) {
    SetupDialogs& d = View().Game().Setup();
    // The Creating Maps notice is a local object, not part of the set-up dialogs, so it is checked
    // through its own template.
    CCreamapDlg creatingMaps;
    struct Case {
        const CDialog* dialog;
        std::string caption;
        std::vector<std::string> texts;
    };
    const Case cases[] = {
        {&d.mainMenu,
         "Main Menu",
         {"Single player Game", "High Score Game", "Demo mode", "Multiplayer Game", "Info..."}},
        {&d.gameType, "Single-map / Campaign Game", {"Single Map Game", "Campaign Game"}},
        {&d.map, "Map", {"World", "Japan  Korea", "Swamp II", "Load a Map..."}},
        {&d.campaigns, "Campaigns", {"Load a Campaign..."}},
        {&d.options,
         "Game options",
         {"1-for-1 system", "Dice-like results", "Hidden territories", "Strongholds",
          "Troop Experience", "Easy", "Normal", "Conquer All", "Continents", "Hold Continents"}},
        {&d.players234,
         "Computer players",
         {"2 ", "8", "9 ", "1  *", "* a non-attacking neutral", "army is assigned."}},
        {&d.players810, "Computer players", {"0", "9"}},
        {&d.hotseatName,
         "Marovek",
         {"+ Add More Players", "Proceed", "(When finished entering players)"}},
        {&d.name, "Marovek", {"OK", "Cancel"}},
        {&d.personalities,
         "Personalities",
         {"Computer Player", "Normal", "Conqueror", "Defensive", "Avenger", "Determined",
          "Unstable", "Hunter", "II", "X", "Random Mix", "Reset", "Info..."}},
        {&d.quickLaunch,
         "Quick Launch - Single player Game",
         {"Quick Launch bypasses several input dialogs",
          "and uses settings of the last saved game.", "Single player games only.",
          "You haven't saved a game yet."}},
        {&d.options.strongholdsInfo,
         "Strongholds",
         {"Choose a territory as your stronghold and defend it at all cost."}},
        {&d.options.troopExperienceInfo,
         "Troop Experience",
         {"Troop Experience begins with round 10."}},
        {&d.options.missionsInfo, "Missions", {"The continents window shows your progress."}},
        {&d.personalities.info,
         "Personalities",
         {"- don't attack his continent !", "- no personalities."}},
        {&creatingMaps,
         "Creating Maps",
         {"see Help - Contents - Creating Maps", "Don't show this again"}},
    };
    // The failure message names the caption and the text, so one missing text among many can be
    // found.
    for (const Case& c : cases) {
        EXPECT_EQ(c.dialog->Template().caption, c.caption);
        for (const std::string& text : c.texts)
            EXPECT_TRUE(HasText(*c.dialog, text)) << c.caption << ": " << text;
    }
}

// The choices of the map, high-score map, campaign and host dialogs: their ids and texts in order.
TEST_F(SetupDialogsTest, MapAndCampaignChoicesInTheirOrder) {
    SetupDialogs& d = View().Game().Setup();
    using Choices = std::vector<std::pair<int, std::string>>;
    // Radio buttons are compared in template order, not id order. "Load a Map..." is id 1008 yet
    // comes last, after 1013.
    const Choices map = {{1000, "World"},        {1001, "China"},         {1002, "Europe"},
                         {1003, "Australia"},    {1004, "Scandinavia"},   {1005, "North America"},
                         {1006, "Japan  Korea"}, {1007, "Great Britain"}, {1009, "Real World"},
                         {1010, "Swamp"},        {1011, "Worms"},         {1012, "Lines II"},
                         {1013, "Swamp II"},     {1008, "Load a Map..."}};
    // The high-score list is the map list with a note appended: Troop Experience to ids 1002,
    // 1004, 1005 and 1010, and Hold Continents to 1001 and 1007.
    Choices highScore = map;
    for (auto& [id, text] : highScore) {
        if (id == 1002 || id == 1004 || id == 1005 || id == 1010) text += "   (Troop Experience)";
        if (id == 1001 || id == 1007) text += "   (Hold Continents)";
    }
    // The campaign ids run 1000 to 1004, then jump to 1009 for loading a campaign.
    const Choices campaigns = {
        {1000, "Worlds   (World - Real World)"},
        {1001, "West Pacific   (Australia - China - Japan Korea)"},
        {1002, "North Atlantic   (Europe - Great Britain - Scandinavia - North America)"},
        {1003, "Three Nations   (Three Nations I - II)"},
        {1004, "Marovek   (Lines II - Swamp - Worms)"},
        {1009, "Load a Campaign..."}};
    // A network game cannot carry Swamp II.
    const Choices host = {{1002, "World"},        {1020, "China"},         {1021, "Europe"},
                          {1022, "Australia"},    {1023, "Scandinavia"},   {1024, "North America"},
                          {1025, "Japan Korea"},  {1026, "Great Britain"}, {1027, "Real World"},
                          {1028, "Swamp"},        {1029, "Worms"},         {1030, "Lines II"},
                          {1031, "Load a Map..."}};
    const std::pair<const CDialog*, const Choices*> cases[] = {
        {&d.map, &map}, {&d.map1, &highScore}, {&d.campaigns, &campaigns}, {&d.hostOptions, &host}};
    for (const auto& [dialog, expected] : cases) {
        Choices radios;
        for (const ControlTemplate& control : dialog->Template().controls)
            if (control.kind == ControlKind::RadioButton)
                radios.emplace_back(control.id, control.text);
        // Only the host dialog's list is cut to the expected length, so radio buttons after its
        // map choices are ignored. std::min keeps a shorter list whole, so a missing choice still
        // fails.
        if (dialog == &d.hostOptions) radios.resize(std::min(radios.size(), expected->size()));
        EXPECT_EQ(radios, *expected) << dialog->Template().caption;
    }
    // The host's notes stand beside Swamp (and Worms) and beside Lines II.
    std::vector<std::pair<int, std::string>> notes;
    // Each note is keyed by its vertical position, which ties it to the row it stands beside.
    for (const ControlTemplate& control : d.hostOptions.Template().controls)
        if (control.text.starts_with("Requires")) notes.emplace_back(control.rect.y, control.text);
    EXPECT_EQ(notes, (std::vector<std::pair<int, std::string>>{
                         {126, "Requires at least version 5.1 of Marovek"},
                         {150, "Requires at least version 5.2 of Marovek"}}));
}

TEST_F(SetupDialogsTest, LoadChoicesAreHiddenInAHighScoreGame) {
    SetupDialogs& d = View().Game().Setup();
    // The high-score flag is read when the dialog opens, so every change is followed by another
    // Open.
    d.map.isHighScoreGame = false;
    Open(d.map);
    EXPECT_TRUE(d.map.IsVisible(CMapDlg::kIdLoadMap));
    d.map.isHighScoreGame = true;
    Open(d.map);
    EXPECT_FALSE(d.map.IsVisible(CMapDlg::kIdLoadMap));
    // The high-score map dialog hides loading without any flag being set.
    Open(d.map1);
    EXPECT_FALSE(d.map1.IsVisible(CMapDlg::kIdLoadMap));
    d.campaigns.isHighScoreGame = true;
    Open(d.campaigns);
    EXPECT_FALSE(d.campaigns.IsVisible(CCampaignsDlg::kIdLoadCampaign));
}

TEST_F(SetupDialogsTest, StrongholdsTakeTheMissionAwayAndHotseatNeverHasOne) {
    COptiesDlg& options = View().Game().Setup().options;
    // Game kind 1 with mission 2 starts with Hold Continents enabled and the dialog layered.
    options.gameKind = 1;
    options.mission = 2;
    Open(options);
    EXPECT_TRUE(options.IsEnabled(COptiesDlg::kIdHoldContinents));
    EXPECT_TRUE(options.IsLayered());
    // Checking Strongholds disables both mission choices and moves the mission radio back to index
    // 0. Unchecking it enables Continents again.
    options.UserClick(COptiesDlg::kIdStrongholds);
    EXPECT_FALSE(options.IsEnabled(COptiesDlg::kIdContinents));
    EXPECT_FALSE(options.IsEnabled(COptiesDlg::kIdHoldContinents));
    EXPECT_EQ(options.GetRadioIndex(COptiesDlg::kIdMission), 0);
    options.UserClick(COptiesDlg::kIdStrongholds);
    EXPECT_TRUE(options.IsEnabled(COptiesDlg::kIdContinents));

    // In hotseat (kind 4) with Strongholds already on, the click unchecks it, yet both mission
    // choices stay disabled while Hidden stays enabled.
    options.gameKind = 4;
    options.strongholds = 1;
    Open(options);
    options.UserClick(COptiesDlg::kIdStrongholds);  // unchecked in a hotseat set-up
    EXPECT_FALSE(options.IsEnabled(COptiesDlg::kIdContinents));
    EXPECT_FALSE(options.IsEnabled(COptiesDlg::kIdHoldContinents));
    EXPECT_TRUE(options.IsEnabled(COptiesDlg::kIdHidden));

    // Kind 2 disables Hidden and Level and hides the text control.
    options.gameKind = 2;
    Open(options);
    EXPECT_FALSE(options.IsEnabled(COptiesDlg::kIdHidden));
    EXPECT_FALSE(options.IsEnabled(COptiesDlg::kIdLevel));
    EXPECT_FALSE(options.IsVisible(COptiesDlg::kIdText));
}

TEST_F(SetupDialogsTest, ComputerPlayerChoicesFollowTheRules) {
    CPlayers234Dlg& few = View().Game().Setup().players234;
    // With strongholds on and 4 continents, only ids 1000, 1001 and 1009 are enabled among those
    // checked; 1006 is not tested.
    few.areStrongholdsOn = true;
    few.continents = 4;
    Open(few);
    std::vector<bool> enabled;
    for (int id : {1000, 1001, 1002, 1003, 1004, 1005, 1007, 1008, 1009})
        enabled.push_back(few.IsEnabled(id));
    EXPECT_EQ(enabled, (std::vector<bool>{1, 1, 0, 0, 0, 0, 0, 0, 1}));

    CPlayers810Dlg& many = View().Game().Setup().players810;
    // Outside hotseat with 3 seated, choice 1008 (seven) is still enabled but 1009 (eight) is not.
    many.isHotseat = false;
    many.seated = 3;
    Open(many);
    EXPECT_TRUE(many.IsEnabled(1000));
    EXPECT_TRUE(many.IsEnabled(1008));   // 7
    EXPECT_FALSE(many.IsEnabled(1009));  // 8
}

TEST_F(SetupDialogsTest, PersonalityRowsOfNewGameAndOfTheCommand) {
    CPersonalitiesDlg& dialog = View().Game().Setup().personalities;
    // A row must be wholly enabled or wholly disabled; the lambda fails on a mixed row and returns
    // whether all of it is enabled.
    auto rowEnabled = [&](int player) {
        bool all = true;
        for (int id : PersonalityButtons(player)) all = all && dialog.IsEnabled(id);
        bool none = true;
        for (int id : PersonalityButtons(player)) none = none && !dialog.IsEnabled(id);
        EXPECT_TRUE(all || none) << player;
        return all;
    };
    // With 5 players, 2 of them human, only rows 3 to 5 are enabled; row 2 and rows 6 to 10 are
    // not.
    g_playerCount = 5;
    g_humanPlayerCount = 2;
    Open(dialog);
    for (int k = 2; k <= 10; ++k) EXPECT_EQ(rowEnabled(k), k >= 3 && k <= 5) << k;
    // Random Mix disables every row.
    dialog.UserClick(CPersonalitiesDlg::kIdRandomMix);
    for (int k = 2; k <= 10; ++k) EXPECT_FALSE(rowEnabled(k)) << k;

    // Every button id is the row's own.
    std::set<int> ids;
    // std::set::insert reports false for an id already seen, so any id shared by two rows fails
    // here.
    for (int k = 2; k <= 10; ++k)
        for (int id : PersonalityButtons(k)) EXPECT_TRUE(ids.insert(id).second) << id;
    EXPECT_EQ(PersonalityButtons(10),
              (std::array<int, 7>{1034, 1077, 1078, 1079, 1080, 1081, 1090}));
}

TEST_F(SetupDialogsTest, TheCommandShowsAllRowsAndOkSavesTheChoice) {
    // The script answers the next showing of the dialog: it clicks row 10's third button (index
    // 2), then OK.
    Script(CPersonalitiesDlg::kIdd,
           {ScriptStep::Click(PersonalityButtons(10)[2]), ScriptStep::Click(kIdOk)});
    g_playerCount = 3;
    g_humanPlayerCount = 1;
    View().OnPersonalities();
    // The command changes only the personality; the player counts it read stay as they were.
    EXPECT_EQ(g_personalities[10], 2);
    EXPECT_EQ(g_playerCount, 3);
    EXPECT_EQ(g_humanPlayerCount, 1);
    // OK also writes the choice into the settings bytes at kPersonalitiesOffset + 36.
    EXPECT_EQ(g_settings[kPersonalitiesOffset + 36], 2);  // saved for player X

    // After the first round it only shows them.
    g_roundCounter = 1;
    Script(CPersonalitiesDlg::kIdd,
           {ScriptStep::Click(PersonalityButtons(10)[0]), ScriptStep::Click(kIdOk)});
    View().OnPersonalities();
    EXPECT_EQ(g_personalities[10], 2);
}

TEST_F(SetupDialogsTest, CancelAndResetOfThePersonalities) {
    g_personalities[4] = 3;
    g_unstableMarks[5] = 6;
    // Two showings are queued, a plain Cancel and then Reset followed by Cancel; the two calls
    // below use one each.
    Cancel(CPersonalitiesDlg::kIdd);
    Script(CPersonalitiesDlg::kIdd,
           {ScriptStep::Click(CPersonalitiesDlg::kIdReset), ScriptStep::Cancel()});
    View().OnPersonalities();
    View().OnPersonalities();
    // An Unstable player is shown as Unstable.
    EXPECT_EQ(Dialogs().Shown()[0].checks.at(PersonalityButtons(5)[6]), 1);
    EXPECT_EQ(Dialogs().Shown()[0].checks.at(PersonalityButtons(4)[3]), 1);
    // Neither a Cancel nor a Reset followed by Cancel changes the stored values.
    EXPECT_EQ(g_personalities[4], 3);
    EXPECT_EQ(g_unstableMarks[5], 6);

    // Reset followed by OK clears both the personality and the unstable mark.
    Script(CPersonalitiesDlg::kIdd,
           {ScriptStep::Click(CPersonalitiesDlg::kIdReset), ScriptStep::Click(kIdOk)});
    View().OnPersonalities();
    EXPECT_EQ(g_personalities[4], 0);
    EXPECT_EQ(g_unstableMarks[5], 0);
}

TEST_F(SetupDialogsTest, RandomMixDrawsEveryPersonalityAndUnstableGetsABase) {
    g_isRandomMix = true;
    std::set<int> seen;
    // Fifty draws over every player give all seven outcomes a chance to come up.
    for (int round = 0; round < 50; ++round) {
        DrawGamePersonalities(platform_->random);
        for (int p = 1; p <= kMaxPlayers; ++p) {
            ASSERT_GE(g_personalities[p], 0);
            ASSERT_LE(g_personalities[p], 5);
            ASSERT_TRUE(g_unstableMarks[p] == 0 || g_unstableMarks[p] == 6);
            // An Unstable player counts as 6, so seeing 7 values means each personality 0 to 5 and
            // the Unstable mark all came up. An unstable player still holds a personality in 0..5.
            seen.insert(g_unstableMarks[p] == 6 ? 6 : g_personalities[p]);
        }
    }
    EXPECT_EQ(seen.size(), 7u);
}

TEST_F(SetupDialogsTest, InformationIconIsPainted) {
    Open(View().Game().Setup().options.strongholdsInfo);
    // The surface starts filled with the dialog face colour, so any changed pixel shows that the
    // paint drew there.
    raster::Surface surface(200, 100, kDialogFace);
    View().Game().Setup().options.strongholdsInfo.OnPaint(surface);
    // The corner pixel must stay untouched while a pixel inside the icon changes.
    EXPECT_NE(surface.Pixel(31, 31), kDialogFace);  // inside the icon at (15, 15)
    EXPECT_EQ(surface.Pixel(5, 5), kDialogFace);
    EXPECT_FALSE(View().Game().Setup().options.strongholdsInfo.IsLayered());
}

}  // namespace
}  // namespace newgame_test
