/*
 * Drives live controls on a visible dark form, partly through their setters and partly through
 * simulated mouse and keyboard input, and checks text, pixels and window state. Handlers append
 * words to a string shared through the fixture, and TakeNotes returns it and empties it, so one
 * comparison covers both the number and the order of events. A change made by code and one made by
 * the user often have to be told apart, so the order of setters and input within a test matters.
 */
#include "forms/buttons.h"
#include "forms/edit.h"
#include "forms/list_box.h"
#include "forms/page_control.h"
#include "forms/rich_edit.h"
#include "tests/forms/window_fixture.h"
#include "tests/support/files.h"

namespace forms {
namespace {

using namespace test;
using StandardControls = OnAForm;
using Texts = std::vector<std::string>;

TEST_F(StandardControls, AnEditReportsEachChangeOnceAndSurvivesANewWindow)
{
    auto& edit = form_.Add<TEdit>({0, 0, 80, 20});
    // The handler records the whole text after a change. Setting "a" twice gives one note, typing
    // b and c gives "ab" and "abc", the d exceeds the limit of 3, and the backspace meets a
    // read-only edit.
    edit.OnChange = [&] { seen_ += edit.GetText() + ' '; };
    edit.SetMaxLength(3);
    edit.SetText("a");
    edit.SetText("a");
    edit.SetFocus();
    edit.SetPasswordChar('*');
    // The caret has to stand behind the "a", or the typed letters would land in front of it.
    edit.SetSelStart(1);
    Type("bcd");
    edit.SetReadOnly(true);
    Type("\b");

    EXPECT_EQ(TakeNotes(), "a ab abc ");
    EXPECT_EQ(SendMessageA(edit.GetHandle(), EM_GETPASSWORDCHAR, 0, 0), '*');
}

TEST_F(StandardControls, NothingTurnsGreyOnADarkFormWhenDisabled)
{
    TControl* const controls[] = {&form_.Add<TEdit>({0, 0, 80, 20}), &form_.Add<TListBox>({0, 30, 80, 40}),
                                  &form_.Add<TRichEdit>({0, 80, 80, 40}),
                                  &form_.Add<TCheckBox>({0, 130, 80, 20})};
    for (TControl* control : controls)
    {
        control->SetColor(clMaroon);
        for (const bool enabled : {true, false})
        {
            control->SetEnabled(enabled);
            // No text is set on these controls, so the point (40, 8) shows plain background. The
            // streamed top and flag identify the failing control and state.
            EXPECT_EQ(PixelOf(Snapshot(*control), 40, 8), clMaroon) << control->GetTop() << ' ' << enabled;
        }
    }
}

TEST_F(StandardControls, EveryPressTogglesACheckBox)
{
    auto& check = form_.Add<TCheckBox>({0, 0, 80, 17});
    check.OnClick = Note("click");
    ClickOn(check);
    // The tick is drawn in the form's lime font colour and there is no caption, so lime pixels
    // mean checked and none means unchecked.
    EXPECT_GT(CountPixels(Snapshot(check), clLime), 0);
    // Windows reports the second press of a quick pair as a double click in place of a
    // button-down. It has to toggle the box too, or fast clicking would lose every other press.
    SendMouse(check, WM_LBUTTONDBLCLK, {5, 5}, MK_LBUTTON);
    SendMouse(check, WM_LBUTTONUP, {5, 5});
    EXPECT_EQ(CountPixels(Snapshot(check), clLime), 0);
    // Checking the box from code is not a click, so the notes stay at two.
    check.SetChecked(true);
    EXPECT_EQ(TakeNotes(), "click click ");
}

TEST_F(StandardControls, ASortedListKeepsItsSelectionAndReportsTheUsers)
{
    auto& list = form_.Add<TListBox>({0, 0, 100, 100});
    list.OnClick = Note("click");
    list.OnDblClick = Note("double");
    list.SetSorted(true);
    list.AddItem("b.wav");
    // Selects "b.wav" while it is alone. Inserting "a.wav" later moves it to index 1, and the
    // selection has to move along. "C.kqr" sorts last because case is ignored.
    list.SetItemIndex(0);
    list.AddItem("C.kqr");
    list.AddItem("a.wav");
    EXPECT_EQ(list.GetItems(), (Texts{"a.wav", "b.wav", "C.kqr"}));
    EXPECT_EQ(list.GetItemIndex(), list.IndexOf("B.WAV"));

    // Two pixels into the third row, which is index 2.
    ClickOn(list, {5, 2 * list.GetItemHeight() + 2});
    EXPECT_EQ(list.GetItemIndex(), 2);
    PressKey(VK_UP);
    EXPECT_EQ(list.GetItemIndex(), 1);
    SendMouse(list, WM_LBUTTONDBLCLK, {5, list.GetItemHeight() + 2}, MK_LBUTTON);
    // The mouse click and the arrow key each count as a click and the double-click message as a
    // double. The selection set from code is not reported.
    EXPECT_EQ(TakeNotes(), "click click double ");

    // Index 3 is one past the last of three items and clears the selection.
    list.SetItemIndex(3);
    EXPECT_EQ(list.GetItemIndex(), -1);
}

TEST_F(StandardControls, AnOwnerDrawnListAsksForItsItems)
{
    auto& list = form_.Add<TListBox>({0, 0, 100, 100});
    // Encodes the arguments in the colour: red is the index and green the selection, so a single
    // pixel shows what the handler was given.
    list.OnDrawItem = [](TCanvas& canvas, int index, TRect rect, bool selected) {
        canvas.FillRect(rect, Rgb(index, selected, 0));
    };
    list.AddItem("first");
    list.AddItem("second");
    list.SetItemIndex(1);
    list.SetItemHeight(30);
    list.SetStyle(lbOwnerDrawFixed);
    // Rows are 30 pixels high, so y 29 is the last line of row 0 and y 30 the first of the
    // selected row 1.
    EXPECT_EQ(PixelOf(Snapshot(list), 5, 29), Rgb(0, 0, 0));
    EXPECT_EQ(PixelOf(Snapshot(list), 5, 30), Rgb(1, 1, 0));
}

TEST_F(StandardControls, APaneAppendsInColourAndDropsItsOldestLines)
{
    auto& pane = form_.Add<TRichEdit>({0, 0, 200, 80});
    pane.AddLine("first");
    pane.AddLine("second", clRed);
    pane.AddLine("third");
    EXPECT_EQ(pane.GetLines(), (Texts{"first", "second", "third"}));
    EXPECT_EQ(pane.GetLineColor(0), clLime);
    EXPECT_EQ(pane.GetLineColor(1), clRed);
    // The red of the line before must not carry over to a line added without a colour.
    EXPECT_EQ(pane.GetLineColor(2), clLime);

    pane.SetFocus();
    pane.SetCapacity(200);
    for (int line = 100; line < 200; ++line)
        pane.AddLine("line " + std::to_string(line));
    const Texts lines = pane.GetLines();
    // A line has eight characters and a line break, so about 20 of them fit into 200.
    EXPECT_NEAR(lines.size(), 20, 4);
    EXPECT_EQ(lines.front(), "line " + std::to_string(200 - lines.size()));
    // Appending leaves the view where it was, even with the focus in the pane; moving to the end
    // takes an explicit call.
    EXPECT_EQ(pane.GetFirstVisibleLine(), 0);
    pane.ScrollToEnd();
    EXPECT_GT(pane.GetFirstVisibleLine(), 8);
}

TEST_F(StandardControls, APaneLoadsRichTextAndNothingElse)
{
    const TempFolder folder;
    // \cf1 selects the first defined colour, red, for "Body", and \par ends the line with "Title".
    SaveText(folder / "help.rtf", R"({\rtf1{\colortbl;\red255\green0\blue0;}Title\par\cf1 Body})");
    SaveText(folder / "plain.txt", "plain");
    auto& pane = form_.Add<TRichEdit>({0, 0, 200, 80});

    EXPECT_TRUE(pane.LoadFromFile(folder / "help.rtf"));
    EXPECT_FALSE(pane.LoadFromFile(folder / "plain.txt"));
    EXPECT_FALSE(pane.LoadFromFile(folder / "missing.rtf"));
    // The two failed loads leave the earlier content in place.
    EXPECT_EQ(pane.GetLines(), (Texts{"Title", "Body"}));
    EXPECT_EQ(pane.GetLineColor(1), clRed);
}

TEST_F(StandardControls, ATabShowsItsPageAndHiddenTabsAreSkipped)
{
    auto& pages = form_.AddAligned<TPageControl>(alClient);
    pages.OnChange = Note("change");
    auto& first = pages.AddPage("One");
    auto& hidden = pages.AddPage("Two");
    auto& last = pages.AddPage("Three");
    hidden.SetTabVisible(false);
    EXPECT_EQ(last.GetBounds(), first.GetBounds());
    EXPECT_GE(first.GetTop(), pages.GetTabRect(first).Bottom);
    EXPECT_TRUE(pages.GetTabRect(hidden).IsEmpty());

    const TRect tab = pages.GetTabRect(last);
    ClickOn(pages, {tab.Left + 5, tab.Top + 5});
    // Hidden pages keep their place in the count, so the third page has index 2 although its tab
    // is the second one shown.
    EXPECT_EQ(pages.GetActivePageIndex(), 2);
    EXPECT_TRUE(IsWindowVisible(last.GetHandle()));
    EXPECT_FALSE(IsWindowVisible(first.GetHandle()));

    pages.SetActivePage(&first);
    pages.SetTabPosition(tpLeft);
    EXPECT_TRUE(IsWindowVisible(first.GetHandle()));
    EXPECT_GE(first.GetLeft(), pages.GetTabRect(first).Right);
    // The click is noted, but SetActivePage and the new tab position are not.
    EXPECT_EQ(TakeNotes(), "change ");
}

} // namespace
} // namespace forms
