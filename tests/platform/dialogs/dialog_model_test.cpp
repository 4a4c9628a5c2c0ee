// The dialog model: units, list sort, radio groups, lists, ranges, edits, opacity, the view.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/dialog.h"
#include "platform/dialog_host.h"

namespace {

using K = ControlKind;

// A dialog with one of each kind of control; two radio groups split by a non-radio control.
DialogTemplate SampleTemplate() {
    DialogTemplate t;
    t.id = 900;
    t.caption = "Sample";
    t.width = 200;
    t.height = 120;
    // The order of this list is what the radio tests rely on: 1000 and 1003 carry kGroup and so
    // start the two groups, and the GroupBox between 1001 and 1002 carries no flag.
    t.controls = {
        {1000, K::RadioButton, "A", {5, 5, 40, 10}, ctl::kGroup},
        {1001, K::RadioButton, "B", {5, 15, 40, 10}, 0},
        {kIdStatic, K::GroupBox, "Box", {0, 0, 60, 40}, 0},
        {1002, K::RadioButton, "C", {5, 25, 40, 10}, 0},
        {1003, K::RadioButton, "D", {5, 45, 40, 10}, ctl::kGroup},
        {1004, K::RadioButton, "E", {5, 55, 40, 10}, 0},
        {1005, K::CheckBox, "Check", {60, 5, 40, 10}, ctl::kGroup},
        {1006, K::Edit, "", {60, 20, 60, 12}, 0},
        {1007, K::Edit, "fixed", {60, 35, 60, 12}, ctl::kReadOnly},
        {1010, K::ListBox, "", {120, 5, 60, 50}, ctl::kSorted},
        {1011, K::ListBox, "", {120, 60, 60, 30}, 0},
        {1012, K::ComboBox, "", {60, 50, 60, 50}, ctl::kDropDownList},
        {1020, K::Slider, "", {5, 90, 100, 12}, 0},
        {1021, K::Progress, "", {5, 105, 100, 8}, 0},
        {1030, K::Button, "Later", {150, 100, 40, 14}, ctl::kDisabled},
        {kIdOk, K::Button, "OK", {150, 80, 40, 14}, ctl::kDefault},
    };
    return t;
}

// Records every OnCommand and the direction of every DoDataExchange, so tests can check which
// notifications the model sent and when data moved.
class SampleDlg : public CDialog {
  public:
    SampleDlg() : CDialog(SampleTemplate()) {}
    void OnCommand(int id, Notification code) override { commands.emplace_back(id, code); }
    // A load (save false) always succeeds; a save succeeds only while acceptData is true, which
    // lets the OK test keep the dialog open.
    bool DoDataExchange(bool save) override {
        exchanges.push_back(save);
        return !save || acceptData;
    }
    std::vector<std::pair<int, Notification>> commands;
    std::vector<bool> exchanges;
    bool acceptData = true;
};

// Counts each callback separately, so the view test can check which control ids were reported and
// how often each other event came.
class RecordingView : public platform::DialogView {
  public:
    void ControlChanged(int id) override { changed.push_back(id); }
    void CaptionChanged() override { ++captions; }
    void OpacityChanged() override { ++opacities; }
    void Repaint() override { ++repaints; }
    void Closed(int result) override { closed.push_back(result); }
    std::vector<int> changed;
    std::vector<int> closed;
    int captions = 0;
    int opacities = 0;
    int repaints = 0;
};

TEST(DialogUnits, MapLikeTheClassicDialogManagerRoundingToNearest) {
    struct Case {
        int units, base, x, y;
    };
    const Case cases[] = {
        {220, 6, 330, 165},   // 220*6/4, 220*6/8
        {1, 6, 2, 1},         // 1.5 -> 2, 0.75 -> 1
        {196, 13, 637, 319},  // 637, 318.5 -> 319
        {3, 13, 10, 5},       // 9.75 -> 10, 4.875 -> 5
        {0, 13, 0, 0},
    };
    // Each case is checked on both axes; the streamed text names the failing case.
    for (const Case& c : cases) {
        EXPECT_EQ(DialogUnitsToPixelsX(c.units, c.base), c.x) << c.units << " x " << c.base;
        EXPECT_EQ(DialogUnitsToPixelsY(c.units, c.base), c.y) << c.units << " y " << c.base;
    }
}

TEST(DialogModel, FreshControlsComeFromTheTemplate) {
    SampleDlg d;
    EXPECT_EQ(d.Caption(), "Sample");
    EXPECT_EQ(d.GetText(1007), "fixed");
    EXPECT_FALSE(d.IsEnabled(1030));
    EXPECT_TRUE(d.IsEnabled(kIdOk));
    // These three calls change three kinds of state (text, enable flag, list items), so the checks
    // after CreateControls cover each kind being rebuilt.
    d.SetText(1007, "changed");
    d.Enable(1030, true);
    d.AddItem(1011, "x");
    d.CreateControls();  // each opening starts again from the template
    EXPECT_EQ(d.GetText(1007), "fixed");
    EXPECT_FALSE(d.IsEnabled(1030));
    EXPECT_EQ(d.ItemCount(1011), 0);
}

// Unknown ids read as neutral values (empty text, check 0, -1 for list calls), and writes and
// clicks on them do nothing and send no command.
TEST(DialogModel, UnknownIdsReadEmptyAndIgnoreWrites) {
    SampleDlg d;
    d.SetText(4242, "x");
    d.SetCheck(4242, 1);
    d.UserClick(4242);
    EXPECT_EQ(d.GetText(4242), "");
    EXPECT_EQ(d.GetCheck(4242), 0);
    EXPECT_EQ(d.AddItem(4242, "x"), -1);
    EXPECT_EQ(d.GetSelection(4242), -1);
    // A check box is not a list, so AddItem on it fails the same way an unknown id does.
    EXPECT_EQ(d.AddItem(1005, "not a list"), -1);
    EXPECT_EQ(d.GetText(kIdStatic), "");  // statics share the id and are never addressed
    EXPECT_TRUE(d.commands.empty());
}

TEST(DialogModel, RadioClicksStayWithinTheirGroup) {
    SampleDlg d;
    // No button of the group is checked yet, so the index reads -1.
    EXPECT_EQ(d.GetRadioIndex(1000), -1);
    d.SetRadioIndex(1000, 2);  // "C": the group box between B and C does not end the group
    d.SetRadioIndex(1003, 0);
    EXPECT_EQ(d.GetCheck(1002), 1);
    // The user click on B clears C, which sits two places on in the same group, and records a
    // Clicked command.
    d.UserClick(1001);
    EXPECT_EQ(d.GetRadioIndex(1000), 1);
    EXPECT_EQ(d.GetCheck(1002), 0);
    EXPECT_EQ(d.GetCheck(1003), 1);  // the other group is untouched
    d.UserClick(1004);
    EXPECT_EQ(d.GetRadioIndex(1003), 1);
    EXPECT_EQ(d.GetRadioIndex(1000), 1);
    // There are two commands, one per UserClick; the SetRadioIndex calls sent none.
    ASSERT_EQ(d.commands.size(), 2u);
    EXPECT_EQ(d.commands[0], std::make_pair(1001, Notification::Clicked));
}

TEST(DialogModel, CheckBoxesToggleAndDisabledOrHiddenControlsIgnoreTheUser) {
    SampleDlg d;
    d.UserClick(1005);
    EXPECT_EQ(d.GetCheck(1005), 1);
    d.UserClick(1005);
    EXPECT_EQ(d.GetCheck(1005), 0);
    d.UserClick(1030);  // created disabled
    d.Enable(1005, false);
    d.UserClick(1005);
    d.Enable(1005, true);
    d.Show(1005, false);
    d.UserClick(1005);
    EXPECT_EQ(d.GetCheck(1005), 0);
    // Only the first two clicks count; the clicks on the disabled 1030 and on 1005 while disabled
    // and while hidden send nothing and leave its check at 0.
    EXPECT_EQ(d.commands.size(), 2u);
}

TEST(DialogModel, SortedListsOrderSymbolsThenDigitsThenLettersIgnoringCase) {
    SampleDlg d;
    for (const char* s : {"10", " 9", "World", " *", "china", " 2", "*", "Europe"})
        d.AddItem(1010, s);
    std::vector<std::string> items;
    for (int i = 0; i < d.ItemCount(1010); ++i) items.push_back(d.ItemText(1010, i));
    // Space-led strings come first, then "*", then digits, then letters compared without case, so
    // "china" falls before "Europe".
    const std::vector<std::string> expected = {" *", " 2",    " 9",     "*",
                                               "10", "china", "Europe", "World"};
    EXPECT_EQ(items, expected);
    // An unsorted list keeps the order of adding; insert goes where it is told.
    d.AddItem(1011, "b");
    d.AddItem(1011, "a");
    // Inserting at 0 moves "b" and "a" down, giving c, b, a, so index 2 is "a".
    d.InsertItem(1011, 0, "c");
    EXPECT_EQ(d.ItemText(1011, 0), "c");
    EXPECT_EQ(d.ItemText(1011, 2), "a");
}

TEST(DialogModel, SelectionFollowsInsertsAndDeletesAndRefusesBadIndexes) {
    SampleDlg d;
    for (const char* s : {"a", "b", "c"}) d.AddItem(1011, s);
    EXPECT_TRUE(d.SetSelection(1011, 1));
    // The selected "b" moves from 1 to 2 with the insert, so the selection still names "b".
    d.InsertItem(1011, 0, "z");
    EXPECT_EQ(d.GetSelection(1011), 2);
    EXPECT_EQ(d.GetText(1011), "b");
    // DeleteItem returns the count left (4 becomes 3), and the selection shifts back to 1 to stay
    // on "b".
    EXPECT_EQ(d.DeleteItem(1011, 0), 3);
    EXPECT_EQ(d.GetSelection(1011), 1);
    // Deleting the selected item clears the selection to -1.
    EXPECT_EQ(d.DeleteItem(1011, 1), 2);
    EXPECT_EQ(d.GetSelection(1011), -1);
    // With two items left, index 2 is past the end and -2 is negative, so both are refused.
    EXPECT_FALSE(d.SetSelection(1011, 2));
    EXPECT_FALSE(d.SetSelection(1011, -2));
    EXPECT_EQ(d.DeleteItem(1011, 5), -1);
    EXPECT_EQ(d.InsertItem(1011, 9, "far"), -1);
    EXPECT_EQ(d.ItemText(1011, 7), "");
    d.ResetContent(1011);
    EXPECT_EQ(d.ItemCount(1011), 0);
}

TEST(DialogModel, PrefixSelectionIsCaseInsensitiveAndLeavesTheSelectionWithoutAMatch) {
    SampleDlg d;
    // This combo has no kSorted flag, so the items keep the order in which they were added.
    for (const char* s : {"Europe        ", "China         ", "Chinatown"}) d.AddItem(1012, s);
    // "China" at 1 and "Chinatown" at 2 both begin with the prefix; the lower index wins.
    EXPECT_EQ(d.SelectItemByPrefix(1012, "CHINA"), 1);  // the first that begins so
    // A list's text is its selected item, trailing spaces included.
    EXPECT_EQ(d.GetText(1012), "China         ");
    EXPECT_EQ(d.SelectItemByPrefix(1012, "Mars"), -1);
    EXPECT_EQ(d.GetSelection(1012), 1);
}

TEST(DialogModel, UserSelectionAndDoubleClickNotify) {
    SampleDlg d;
    d.AddItem(1011, "a");
    d.AddItem(1011, "b");
    d.UserSelect(1011, 1);
    // Both user calls select the item and notify, so the double-click leaves the selection on 0.
    d.UserDoubleClick(1011, 0);
    d.UserSelect(1011, 7);  // out of range: nothing
    const std::vector<std::pair<int, Notification>> expected = {
        {1011, Notification::SelectionChange}, {1011, Notification::DoubleClick}};
    EXPECT_EQ(d.commands, expected);
    EXPECT_EQ(d.GetSelection(1011), 0);
}

TEST(DialogModel, PositionsStayInsideTheirRange) {
    SampleDlg d;
    d.SetRange(1020, 100, 20);  // given the wrong way round
    EXPECT_EQ(d.GetRangeMin(1020), 20);
    EXPECT_EQ(d.GetRangeMax(1020), 100);
    // After SetRange the position reads 20, the low end of the range.
    EXPECT_EQ(d.GetPosition(1020), 20);
    // The user's 140 is clamped to the maximum 100 and still sends one Scroll.
    d.UserScroll(1020, 140);
    EXPECT_EQ(d.GetPosition(1020), 100);
    ASSERT_EQ(d.commands.size(), 1u);
    EXPECT_EQ(d.commands[0], std::make_pair(1020, Notification::Scroll));
    d.SetRange(1021, 0, 10);
    // SetPosition clamps below the minimum as well: -3 becomes 0.
    d.SetPosition(1021, -3);
    EXPECT_EQ(d.GetPosition(1021), 0);
    d.SetPosition(1006, 5);  // an edit has no position
    EXPECT_EQ(d.GetPosition(1006), 0);
}

TEST(DialogModel, EditsKeepTheirLimitAndReadOnlyEditsRefuseTheUser) {
    SampleDlg d;
    d.SetTextLimit(1006, 5);
    // With a limit of 5, "Wilhelmina" keeps its first five characters.
    d.UserEdit(1006, "Wilhelmina");
    EXPECT_EQ(d.GetText(1006), "Wilhe");
    // The read-only edit keeps its template text and sends no EditChange, which is why only one
    // command is recorded.
    d.UserEdit(1007, "typed");
    EXPECT_EQ(d.GetText(1007), "fixed");
    ASSERT_EQ(d.commands.size(), 1u);
    EXPECT_EQ(d.commands[0], std::make_pair(1006, Notification::EditChange));
}

TEST(DialogModel, OpacityIsPercentTimes255Over100InWholeNumbers) {
    // Examples: 85*255/100 is 216.75, which becomes 216; 20*255/100 is exactly 51; values above
    // 100 give 255 and negatives give 0, and 2000000000 also reads 255.
    const std::pair<int, int> cases[] = {{85, 216},  {100, 255}, {20, 51},         {0, 0},
                                         {150, 255}, {-5, 0},    {2000000000, 255}};
    for (const auto& [percent, alpha] : cases) {
        // Each case uses a fresh dialog, because one SetOpacity makes the dialog layered and it
        // stays so.
        SampleDlg d;
        EXPECT_FALSE(d.IsLayered());
        d.SetOpacity(percent);
        EXPECT_TRUE(d.IsLayered());
        EXPECT_EQ(d.Alpha(), alpha) << percent;
    }
}

TEST(DialogModel, OkExchangesTheDataAndEndsOnlyWhenTheDataIsAccepted) {
    SampleDlg d;
    // OnInitDialog does one load exchange, the false in the expected list.
    d.OnInitDialog();
    d.acceptData = false;
    // The save fails, so OK leaves the dialog open; the second click saves again and ends it,
    // giving {false, true, true}.
    d.UserClick(kIdOk);
    EXPECT_FALSE(d.Ended());
    d.acceptData = true;
    d.UserClick(kIdOk);
    EXPECT_TRUE(d.Ended());
    EXPECT_EQ(d.Result(), kIdOk);
    EXPECT_EQ(d.exchanges, (std::vector<bool>{false, true, true}));
    SampleDlg c;
    // Cancel on a fresh dialog ends it with kIdCancel.
    c.UserCancel();
    EXPECT_EQ(c.Result(), kIdCancel);
}

TEST(DialogModel, AnAttachedViewHearsOfEveryChange) {
    SampleDlg d;
    RecordingView view;
    d.AttachView(&view);
    // Attaching a view is what makes the dialog count as open.
    EXPECT_TRUE(d.IsOpen());
    d.SetText(1006, "x");
    d.UserClick(1001);  // a radio click touches each button of its group
    d.AddItem(1010, "a");
    d.SetOpacity(50);
    d.SetCaption("New");
    d.Invalidate();
    d.EndDialog(7);
    // SetText reports 1006, the radio click reports 1000, 1001 and 1002 (the whole first group,
    // not D or E), and AddItem reports 1010; opacity, caption, Invalidate and EndDialog each reach
    // only their own callback.
    EXPECT_EQ(view.changed, (std::vector<int>{1006, 1000, 1001, 1002, 1010}));
    EXPECT_EQ(view.opacities, 1);
    EXPECT_EQ(view.captions, 1);
    EXPECT_EQ(view.repaints, 1);
    EXPECT_EQ(view.closed, (std::vector<int>{7}));
    // With nullptr attached the dialog tells no one, so the count stays at 5.
    d.AttachView(nullptr);
    d.SetText(1006, "y");  // no view: nothing to tell
    EXPECT_EQ(view.changed.size(), 5u);
}

}  // namespace
