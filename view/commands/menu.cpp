// The menu bar, toolbar and status-pane tables, and lookups over them.
#include "view/commands/menu.h"

#include <iterator>
#include <vector>
#include "core/commands/command_ids.h"
#include "maps/map_catalogue.h"
#include "platform/window_services.h"
#include "view/child_view.h"

namespace menu {
namespace {

// The kind decides which fields a reader uses: the lookups below read id and text only from
// Command entries and children only from SubMenu entries.
constexpr MenuEntry Command(int id, std::string_view text) {
    return {MenuEntryKind::Command, id, text, {}};
}
// A separator never matches a lookup, because FindIn compares ids only on Command entries.
constexpr MenuEntry Separator() {
    return {MenuEntryKind::Separator, 0, {}, {}};
}
// The span refers to the child array, which is a namespace-scope constant here, so it stays valid
// for as long as the menu tables are used.
constexpr MenuEntry SubMenu(std::string_view text, std::span<const MenuEntry> children) {
    return {MenuEntryKind::SubMenu, 0, text, children};
}

constexpr MenuEntry kGameMenu[] = {
    Command(cmd::kNewGame, "&New Game..."),
    Command(cmd::kQuickLaunch, "&Quick Launch..."),
    Separator(),
    Command(cmd::kOpen, "&Open..."),
    Command(cmd::kSave, "&Save"),
    Command(cmd::kSaveAs, "Save &As..."),
    Separator(),
    Command(cmd::kExit, "E&xit"),
};

constexpr MenuEntry kScoresMenu[] = {Command(cmd::kScores, "Scores...")};
constexpr MenuEntry kCardsMenu[] = {Command(cmd::kShowCards, "Cards...")};

// The order here is the order of the Speed sub-menu, from slowest to fastest.
constexpr MenuEntry kSpeedMenu[] = {
    Command(cmd::kSpeedSlow, "&Slow"),
    Command(cmd::kSpeedFast, "&Fast"),
    Command(cmd::kSpeedVeryFast, "&Very Fast"),
    Command(cmd::kSpeedFastest, "F&astest"),
};

constexpr MenuEntry kScreenSizeMenu[] = {
    Command(cmd::kScreenSmall, "Small  (800x600 or higher)"),
    Command(cmd::kScreenMedium, "Medium  (1024x768 or higher)"),
    Command(cmd::kScreenLarge, "Large  (1280x1024 or higher)"),
};

constexpr MenuEntry kAppearanceMenu[] = {
    Command(cmd::kGradients, "&Gradients"),
    Command(cmd::kSolidColors, "&Solid Colors"),
    Separator(),
    Command(cmd::kColors, "&Colors..."),
};

constexpr MenuEntry kOceansMenu[] = {
    Command(cmd::kBackground1, "Background 1"),
    Command(cmd::kBackground2, "Background 2"),
    Command(cmd::kBackground3, "Background 3"),
    Command(cmd::kDesktopShiningThrough, "Desktop Shining Through"),
    Command(cmd::kYourColorSettings, "Your Color Settings"),
    Command(cmd::kOceansPicture, "Picture..."),
};

// Commands inside the four sub-menus are found through this popup, because FindIn descends into
// SubMenu children.
constexpr MenuEntry kSettingsMenu[] = {
    SubMenu("Spee&d", kSpeedMenu),
    SubMenu("Screen Si&ze", kScreenSizeMenu),
    SubMenu("Appea&rance", kAppearanceMenu),
    SubMenu("&Oceans", kOceansMenu),
    Separator(),
    Command(cmd::kSmilies, "&Smilies"),
    Command(cmd::kTransparency, "&Transparency..."),
    Command(cmd::kSound, "So&und..."),
    Command(cmd::kPersonalities, "&Personalities..."),
    Command(cmd::kSafeMode, "S&afe Mode..."),
    Separator(),
    Command(cmd::kHostingInternetGames, "Hosting &Internet Games..."),
};

// The fixed tail of the Map popup, appended after the built-in maps.
constexpr MenuEntry kMapMenuEnd[] = {
    Command(cmd::kLoadMap, "Load a Map..."),
    Separator(),
    Command(cmd::kTestCustomMap, "&Test Custom Map..."),
    Separator(),
    Command(cmd::kMoreMaps, "More Maps (Webs&ite)..."),
};

// The catalogue's built-in maps in the order of their territory counts, then the map files'
// commands.
const std::vector<MenuEntry>& MapMenu() {
    // The list is built once, on the first call, in the order that MapMenuOrder gives. Each
    // entry's text is a view of the map's menuText, so that text must stay in place for as long as
    // the menu is used.
    static const std::vector<MenuEntry> entries = [] {
        std::vector<MenuEntry> list;
        for (const BuiltinMap* map : MapMenuOrder())
            list.push_back(Command(map->menuId, map->menuText));
        // The fixed commands go after the maps, so Load a Map and the commands after it always end
        // the popup.
        list.insert(list.end(), std::begin(kMapMenuEnd), std::end(kMapMenuEnd));
        return list;
    }();
    // A reference is returned because the Map popup's span points into this vector, which must not
    // grow or be rebuilt afterwards.
    return entries;
}

constexpr MenuEntry kContinentsMenu[] = {Command(cmd::kContinents, "C&ontinents...")};
constexpr MenuEntry kStatisticsMenu[] = {Command(cmd::kStatistics, "S&tatistics...")};
// "Contents" holds the guide's pages; the Creating Maps notice sends map authors there.
constexpr MenuEntry kHelpContentsMenu[] = {
    Command(cmd::kHelpHowATurnGoes, "&How a Turn Goes"),
    Command(cmd::kHelpCreatingMaps, "&Creating Maps"),
};
constexpr MenuEntry kHelpMenu[] = {
    SubMenu("&Contents", kHelpContentsMenu),
    Separator(),
    Command(cmd::kAbout, "&About Marovek..."),
};

constexpr MenuEntry kTurnMenu[] = {
    Command(cmd::kCancel, "&Cancel"), Command(cmd::kCards, "Ca&rds"),
    Command(cmd::kMove, "&Move"),     Command(cmd::kAdd, "A&dd"),
    Command(cmd::kAttack, "&Attack"), Command(cmd::kNextPlayer, "&Next player"),
};

// The array holds kContextMenuIndex + 1 = 9 popups, so the untitled turn popup is last at index 8.
// A popup inserted before it would move it off the index that the context menu uses.
const std::array<MenuPopup, kContextMenuIndex + 1>& MainMenuPopups() {
    static const std::array<MenuPopup, kContextMenuIndex + 1> popups{{
        {"&Game", kGameMenu},
        {"&Scores", kScoresMenu},
        {"&Cards", kCardsMenu},
        {"S&ettings", kSettingsMenu},
        {"&Map", MapMenu()},
        {"C&ontinents", kContinentsMenu},
        {"S&tatistics", kStatisticsMenu},
        {"&Help", kHelpMenu},
        {" ", kTurnMenu},
    }};
    return popups;
}

// The search is depth first and stops at the first Command whose id matches. For example,
// cmd::kSpeedFast is found inside Settings, then Speed, and yields "&Fast". A matching command
// with empty text cannot be told apart from no match, so the search carries on past it.
std::string_view FindIn(std::span<const MenuEntry> entries, int id) {
    for (const MenuEntry& e : entries) {
        if (e.kind == MenuEntryKind::Command && e.id == id) return e.text;
        if (e.kind == MenuEntryKind::SubMenu) {
            std::string_view found = FindIn(e.children, id);
            if (!found.empty()) return found;
        }
    }
    // An empty view means that no entry at this level or below has the id.
    return {};
}

}  // namespace

std::span<const MenuPopup> MainMenu() {
    return MainMenuPopups();
}

// The popups are searched in menu bar order, so an id that appears in two popups yields the text
// of the earlier one.
std::string_view FindMenuText(int id) {
    for (const MenuPopup& popup : MainMenuPopups()) {
        std::string_view found = FindIn(popup.entries, id);
        if (!found.empty()) return found;
    }
    return {};
}

// For example, "Save &As..." loses its "..." and then its '&', which gives "Save As". "&New
// Game..." gives "New Game".
std::string PlainMenuText(std::string_view text) {
    if (text.ends_with("...")) text.remove_suffix(3);
    std::string plain;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // "&&" stands for one ampersand; a single '&' only marks the mnemonic.
        if (text[i] == '&' && i + 1 < text.size() && text[i + 1] == '&')
            ++i;
        else if (text[i] == '&')
            continue;
        // After "&&" the index rests on the second '&', which is appended once, so "A&&B" becomes
        // "A&B". A lone '&' at the very end is dropped.
        plain += text[i];
    }
    return plain;
}

// Bitmaps 193, 350, 185, 194, 359 and their greyed twins 195, 351, 196, 197, 360.
const std::array<ToolbarButton, 5> g_fileToolbarButtons = {{
    {cmd::kNewGame, 193, 195, {}},
    {cmd::kQuickLaunch, 350, 351, {}},
    {cmd::kOpen, 185, 196, {}},
    {cmd::kSave, 194, 197, {}},
    {cmd::kContinents, 359, 360, {}},
}};

// These hold the same six commands as kTurnMenu and in its order. Unlike the main toolbar, each
// one has a label.
const std::array<ToolbarButton, 6> g_gameToolbarButtons = {{
    {cmd::kCancel, 187, 198, "Cancel"},
    {cmd::kCards, 188, 199, "Cards"},
    {cmd::kMove, 189, 200, "Move"},
    {cmd::kAdd, 190, 201, "Add"},
    {cmd::kAttack, 191, 202, "Attack"},
    {cmd::kNextPlayer, 192, 203, "Next"},
}};

// The panes' widths come from the length of these templates, including the trailing spaces of the
// cards template.
const std::array<StatusIndicator, 3> g_statusIndicators = {{
    {cmd::kPaneStatus, {}},
    {cmd::kPaneCards, "Cards : KRRIJ - 0 3 1 2 0 0 0 0 0 0  "},
    {cmd::kPaneLosses, "Losses : 123456"},
}};

}  // namespace menu

// The view's popup menu is the menu bar's untitled popup.
void CChildView::OnContextMenu(int x, int y) {
    // kContextMenuIndex is the turn popup, so a right click offers the same six turn commands as
    // the action toolbar.
    platform_.window.TrackPopupMenu(menu::kContextMenuIndex, x, y);
}
