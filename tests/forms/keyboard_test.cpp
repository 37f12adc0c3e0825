/*
 * Presses keys on forms with a few controls and checks where the focus goes, which handlers hear
 * the key and what text arrives. A key may be taken by a shortcut, the form's preview, the focused
 * control, or a button that answers Enter or Escape, so the notes of the handlers are compared in
 * their exact order. The last test puts a form into a window of another, as a host would, and
 * expects its keys to stay inside.
 */
#include "forms/buttons.h"
#include "forms/edit.h"
#include "forms/menu.h"
#include "forms/page_control.h"
#include "tests/forms/window_fixture.h"

namespace forms {
namespace {

using namespace test;
using Keyboard = OnAForm;

TEST_F(Keyboard, TabVisitsWhatCanTakeTheFocusAndWraps)
{
    auto& first = form_.Add<TEdit>({0, 0, 50, 20}, "text");
    auto& panel = form_.Add<TWinControl>({0, 30, 200, 50});
    panel.Add<TEdit>({0, 0, 50, 20}).SetEnabled(false);
    panel.Add<TEdit>({60, 0, 50, 20}).Hide();
    // The next stop for Tab, since the two edits before it are disabled and hidden. It lies inside
    // the panel, so the search has to enter containers.
    auto& nested = panel.Add<TCheckBox>({120, 0, 50, 20});
    first.SetFocus();

    PressKey(VK_TAB);
    EXPECT_TRUE(nested.Focused());
    PressKey(VK_TAB);
    EXPECT_TRUE(first.Focused());
    // Arriving by Tab selects the whole text, the 4 characters of "text".
    EXPECT_EQ(first.GetSelLength(), 4);
    PressKey(VK_TAB, {.Shift = true});
    EXPECT_TRUE(nested.Focused());

    // The focused check box is disabled along with its parent, so the focus must move up to the
    // form.
    panel.SetEnabled(false);
    EXPECT_TRUE(form_.Focused()) << "or the form would hear no more keys";
}

TEST_F(Keyboard, EnterEscapeAndAcceleratorsReachTheButtons)
{
    auto& edit = form_.Add<TEdit>({0, 0, 50, 20});
    auto& check = form_.Add<TCheckBox>({0, 30, 90, 20}, "&Use it");
    form_.Add<TButton>({0, 60, 50, 20}, "&OK", mrOk).OnClick = Note("ok");
    form_.Add<TButton>({60, 60, 50, 20}, "&Cancel", mrCancel).OnClick = Note("cancel");
    // Notes Enter alone, so Escape leaves no "edit" in the expected text.
    edit.OnKeyDown = [&](WORD& key, TShiftState) { seen_ += key == VK_RETURN ? "edit " : ""; };
    edit.SetFocus();

    // Without Alt the letter belongs to the edit and does not reach the check box.
    PressKey('U');
    EXPECT_EQ(edit.GetText(), "u");
    PressKey(VK_RETURN);
    EXPECT_EQ(form_.GetModalResult(), mrOk);
    PressKey(VK_ESCAPE);
    PressKey(VK_RETURN);
    // Enter passes through the edit to OK; Escape then clicks Cancel. The second Enter leaves no
    // "edit", because by then the focus is on Cancel, which it clicks again.
    EXPECT_EQ(TakeNotes(), "edit ok cancel cancel ") << "Enter is the focused button's";

    PressKey('U', {.Alt = true});
    EXPECT_TRUE(check.GetChecked());
    PressKey(VK_SPACE);
    EXPECT_FALSE(check.GetChecked());
    // The focus is on a check box, which takes no text, so the accelerator works without Alt.
    PressKey('O');
    EXPECT_EQ(TakeNotes(), "ok ");
}

TEST_F(Keyboard, ThePreviewSeesKeysFirstAndMaySwallowThem)
{
    auto& edit = form_.Add<TEdit>({0, 0, 50, 20});
    edit.OnKeyDown = [&](WORD&, TShiftState) { seen_ += "edit "; };
    edit.OnKeyPress = [](char& key) { key = key == ',' ? '.' : key; };
    form_.OnKeyDown = [&](WORD& key, TShiftState) {
        seen_ += "form ";
        // Setting the key to 0 swallows it, so the edit never hears of Escape.
        key = key == VK_ESCAPE ? 0 : key;
    };
    form_.OnKeyPress = [](char& key) { key = key == 'x' ? '\0' : key; };
    edit.SetFocus();

    PressKey(VK_HOME);
    form_.SetKeyPreview(true);
    PressKey(VK_HOME);
    PressKey(VK_ESCAPE);
    Type("1x,\xE9");
    // The first Home reaches the edit alone; with the preview on, the second goes to the form and
    // then the edit. Escape stops at the form, and typed characters add no key-down notes.
    EXPECT_EQ(TakeNotes(), "edit form edit form ");
    // Of the four characters the form removes x, the edit turns the comma into a point, and the
    // last passes unchanged as a byte above 127.
    EXPECT_EQ(edit.GetText(), "1.\xE9");
}

TEST_F(Keyboard, ShortcutsClickTheFirstMatchingItemAndTypeNothing)
{
    auto& edit = form_.Add<TEdit>({0, 0, 50, 20}, "text");
    auto& options = form_.GetMenu().Add("&Options");
    options.Add("Log", Note("log"), Ctrl('T'));
    auto& view = form_.GetMenu().Add("&View");
    // The same shortcut a second time: the item that comes first in the menu wins, so "top" must
    // not appear in the notes.
    view.Add("Top", Note("top"), Ctrl('T'));
    // Hidden from the menu, yet its shortcut still works.
    view.Add("Help", Note("help"), {VK_F1}).SetVisible(false);
    auto& hide = view.Add("Hide", {}, Ctrl('H'));
    hide.SetAutoCheck(true);
    edit.SetFocus();

    PressKey('T', {.Ctrl = true});
    PressKey(VK_F1);
    PressKey('H', {.Ctrl = true});
    EXPECT_EQ(TakeNotes(), "log help ");
    // The control character that goes with Ctrl and a letter must not reach the edit after a
    // shortcut was used.
    EXPECT_EQ(edit.GetText(), "text");

    const HMENU bar = GetMenu(form_.GetHandle());
    char caption[32] = {};
    // Position 1, not 2, because the hidden Help item has no place in the system's menu. The
    // shortcut is written after a tab.
    GetMenuStringA(GetSubMenu(bar, 1), 1, caption, sizeof caption, MF_BYPOSITION);
    EXPECT_STREQ(caption, "Hide\tCtrl+H");
    EXPECT_TRUE(GetMenuState(GetSubMenu(bar, 1), 1, MF_BYPOSITION) & MF_CHECKED);
    // Choosing the item by its command toggles the check again, back to off.
    SendMessageA(form_.GetHandle(), WM_COMMAND, GetMenuItemID(GetSubMenu(bar, 1), 1), 0);
    EXPECT_FALSE(hide.GetChecked());
    // Adding the menu bar must not take its height from the client area.
    EXPECT_EQ(form_.GetClientRect(), (TRect{0, 0, 300, 200}));
}

TEST_F(Keyboard, AFormInsideAHostWindowFollowsItsSizeAndKeepsItsKeys)
{
    // The fixture's form stands in for the host, and must not see the guest's keys.
    form_.SetKeyPreview(true);
    form_.OnKeyDown = [&](WORD&, TShiftState) { seen_ += "host "; };
    TForm guest(nullptr, {bsNone});
    guest.OnResize = Note("resized");
    auto& pages = guest.AddAligned<TPageControl>(alClient);
    auto& edit = pages.AddPage("One").Add<TEdit>({0, 0, 50, 20});
    pages.AddPage("Two");

    // Replaces the whole style, which makes the form a child window and leaves it invisible until
    // ShowWindow.
    SetWindowLongPtrA(guest.GetHandle(), GWL_STYLE, WS_CHILD | WS_CLIPCHILDREN);
    SetParent(guest.GetHandle(), form_.GetHandle());
    MoveWindow(guest.GetHandle(), 10, 20, 250, 150, TRUE);
    ShowWindow(guest.GetHandle(), SW_SHOW);
    guest.Show();
    EXPECT_EQ(guest.GetBounds(), (TBounds{10, 20, 250, 150}));
    EXPECT_EQ(pages.GetBounds(), (TBounds{0, 0, 250, 150}));

    pages.SetFocus();
    PressKey(VK_TAB);
    EXPECT_TRUE(edit.Focused());
    PressKey(VK_TAB, {.Ctrl = true});
    EXPECT_EQ(pages.GetActivePageIndex(), 1);
    // Neither Tab nor Ctrl+Tab reached the host's key preview, and the move to a new size was
    // reported once.
    EXPECT_EQ(TakeNotes(), "resized ");
}

} // namespace
} // namespace forms
