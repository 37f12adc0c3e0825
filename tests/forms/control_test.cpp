/*
 * Checks how controls are laid out, painted and driven by the mouse on the form that the fixture
 * provides, whose client area is 300 by 200. Layout tests compare bounds worked out from the
 * margins, and painting tests count the pixels of a Snapshot. Mouse tests send messages to a
 * control and compare the notes that its handlers wrote. Several use TPaintBox, which has no
 * window of its own, so that its parent's window must do the clipping, the capture and the cursor
 * for it.
 */
#include "forms/edit.h"
#include "forms/image.h"
#include "forms/label.h"
#include "forms/progress_gauge.h"
#include "tests/forms/window_fixture.h"

namespace forms {
namespace {

using namespace test;
using Controls = OnAForm;

TEST_F(Controls, AlignedControlsShareTheClientAreaInOrder)
{
    // Added first, yet it gets what the others leave: top and bottom controls are placed before
    // the left one, and alClient comes last.
    auto& fill = form_.AddAligned<TWinControl>(alClient);
    auto& left = form_.AddAligned<TPaintBox>(alLeft, 30);
    auto& first = form_.AddAligned<TWinControl>(alTop, 20);
    auto& second = form_.AddAligned<TWinControl>(alTop, 10);
    auto& bottom = form_.AddAligned<TLabel>(alBottom, 15);
    form_.SetBorderWidth(2);

    EXPECT_EQ(second.GetBounds(), (TBounds{2, 22, 296, 10}));
    EXPECT_EQ(bottom.GetBounds(), (TBounds{2, 183, 296, 15}));
    // The top controls end at 2 + 20 + 10 = 32 and the bottom one starts at 200 - 2 - 15 = 183,
    // which leaves a height of 151.
    EXPECT_EQ(left.GetBounds(), (TBounds{2, 32, 30, 151}));
    first.Hide();
    // With the first control hidden the second moves up to y 2 and ends at 12, so the height
    // becomes 183 - 12 = 171. The width is 300 - 2 - 32 = 266.
    EXPECT_EQ(fill.GetBounds(), (TBounds{32, 12, 266, 171}));
}

TEST_F(Controls, AnchorsSurviveAParentThatShrinksToNothing)
{
    auto& panel = form_.Add<TWinControl>({0, 0, 100, 100});
    auto& wide = panel.Add<TEdit>({10, 10, 80, 20});
    auto& corner = panel.Add<TLabel>({70, 80, 20, 10});
    wide.SetAnchors(akLeft | akRight | akTop);
    corner.SetAnchors(akRight | akBottom);

    // At size 0 the margins cannot be met, so they must not be worked out again from the squeezed
    // bounds. All the anchored right and bottom margins are 10, which gives a width of 200 - 10 -
    // 10 = 180 and a corner at 200 - 10 - 20 = 170 and 150 - 10 - 10 = 130.
    panel.SetSize(0, 0);
    panel.SetSize(200, 150);
    EXPECT_EQ(wide.GetBounds(), (TBounds{10, 10, 180, 20}));
    EXPECT_EQ(corner.GetBounds(), (TBounds{170, 130, 20, 10}));
}

TEST_F(Controls, AutoSizeFollowsTheContentsWithinTheConstraints)
{
    auto& panel = form_.Add<TWinControl>({0, 0, 10, 10});
    auto& label = panel.Add<TLabel>({5, 5}, "short");
    label.SetAutoSize(true);
    panel.SetAutoSize(true);
    label.SetCaption("a good deal longer");
    EXPECT_EQ(panel.GetWidth(), 5 + label.GetCanvas().TextWidth("a good deal longer"));

    // The limit on the label reaches the panel too: 5 for the label's left edge and 20 for its
    // width.
    label.SetConstraints({.MaxWidth = 20});
    EXPECT_EQ(panel.GetWidth(), 25);
}

TEST_F(Controls, ColourAndFontFollowTheParentUntilSet)
{
    auto& panel = form_.Add<TWinControl>({0, 0, 50, 50});
    auto& follower = panel.Add<TLabel>({});
    auto& own = panel.Add<TLabel>({});
    own.SetColor(clRed);
    own.SetFontColor(clRed);
    // The parent's colours are set after the children exist, so a child that merely copied them
    // when it was added would fail.
    form_.SetColor(clBlue);
    form_.SetFontColor(clYellow);

    EXPECT_EQ(follower.GetColor(), clBlue);
    EXPECT_EQ(follower.GetFont().Color, clYellow);
    EXPECT_EQ(own.GetColor(), clRed);
    EXPECT_EQ(own.GetFont().Color, clRed);
    EXPECT_EQ(CountPixels(Snapshot(panel), clBlue), 2500);
}

TEST_F(Controls, WindowlessControlsAreClippedAndLeaveNoTrace)
{
    auto& box = form_.Add<TPaintBox>({20, 30, 10, 10});
    // The handler paints far beyond the box of 10 by 10, so 100 red pixels mean that the drawing
    // was clipped.
    box.OnPaint = [&] { box.GetCanvas().FillRect({-50, -50, 50, 50}, clRed); };
    EXPECT_EQ(CountPixels(Snapshot(form_), clRed), 100);

    // Still 100 after the move: the old place has to be painted over as the new one is filled.
    box.SetLeft(100);
    EXPECT_EQ(CountPixels(Snapshot(form_), clRed), 100);
    // Drawn outside OnPaint and clipped to the right half, 5 * 10 pixels. Another OnPaint would
    // cover it with red, so the blue count also shows that Snapshot did not cause one.
    box.GetCanvas().FillRect({5, 0, 50, 50}, clBlue);
    EXPECT_EQ(PixelOf(Snapshot(form_), 105, 30), clBlue);
    EXPECT_EQ(CountPixels(Snapshot(form_), clBlue), 50);

    box.Free();
    EXPECT_EQ(CountPixels(Snapshot(form_), Grey(64)), 300 * 200);
}

TEST_F(Controls, LaterWindowsLieOnTopWhicheverShowsFirst)
{
    auto& under = form_.Own<TWinControl>();
    // Hidden before it gets its parent, so that the red sibling, added later, shows first.
    // Becoming visible must not raise this one above it.
    under.Hide();
    under.Place({0, 0, 20, 20});
    under.SetParent(&form_);
    form_.Add<TWinControl>({0, 0, 20, 20}).SetColor(clRed);
    under.SetVisible(true);
    EXPECT_EQ(CountPixels(Snapshot(form_), clRed), 400);
}

TEST_F(Controls, RepaintingLeavesNoGdiObjectBehind)
{
    form_.SetClientSize(100, 60);
    auto& label = form_.Add<TLabel>({0, 0, 50, 14});
    auto& gauge = form_.Add<TProgressGauge>({0, 20, 52, 10});
    auto& edit = form_.Add<TEdit>({0, 35, 50, 20});
    form_.Add<TImage>({60, 0, 10, 10}, TBitmap(4, 4));
    const auto repaint = [&](int round) {
        label.SetCaption(std::to_string(round));
        gauge.SetProgress(round / 20);
        edit.SetColor(Grey(round));
        form_.Repaint();
        // The edit is a window of its own, so its painting is asked for separately from the
        // form's.
        edit.Update();
    };
    // The first round creates what is kept between paints, so the count is taken after it.
    repaint(0);
    const int before = CountGdiObjects();
    for (int round = 1; round <= 1000; ++round)
        repaint(round);

    EXPECT_EQ(CountGdiObjects(), before);
    // Shows that the counter does notice a single extra object, without which the equality above
    // would say little.
    const GdiObject<HFONT> extra = TFont().CreateHandle();
    EXPECT_EQ(CountGdiObjects(), before + 1);
    // The last round sets 1000 / 20 = 50 percent. Inside a frame of one pixel the gauge is 50 by
    // 8, so 25 columns are lime.
    EXPECT_EQ(CountPixels(Snapshot(gauge), clLime), 25 * 8);
}

TEST_F(Controls, APressedControlHoldsTheMouseAndClicksOnlyInside)
{
    auto& box = form_.Add<TPaintBox>({20, 30, 10, 10});
    box.OnClick = Note("click");
    box.OnDblClick = Note("double");
    box.OnMouseUp = [&](TMouseButton, TShiftState, int x, int y) {
        seen_ += std::to_string(x) + ',' + std::to_string(y) + ' ';
    };

    SendMouse(box, WM_LBUTTONDOWN, {1, 1}, MK_LBUTTON);
    // The box has no window, so the capture belongs to the form, which passes the messages on.
    EXPECT_EQ(GetCapture(), form_.GetHandle());
    // Let go far outside the box: it still hears of the release, in its own coordinates, but gets
    // no click.
    SendMouse(box, WM_LBUTTONUP, {-25, 40});
    EXPECT_EQ(TakeNotes(), "-25,40 ");
    EXPECT_FALSE(GetCapture());

    ClickOn(box);
    SendMouse(box, WM_LBUTTONDBLCLK, {2, 3}, MK_LBUTTON);
    SendMouse(box, WM_LBUTTONUP, {2, 3});
    EXPECT_EQ(TakeNotes(), "click 5,5 double 2,3 ");

    SendMouse(box, WM_LBUTTONDOWN, {1, 1}, MK_LBUTTON);
    ReleaseCapture();
    EXPECT_EQ(TakeNotes(), "-1,-1 ") << "losing the mouse lets go without a click";

    box.SetEnabled(false);
    ClickOn(box);
    EXPECT_EQ(TakeNotes(), "");
}

// Notes each crossing of the pointer and then passes the message on, so the control behaves as it
// would without the recorder.
template <class Base>
struct Crossings : Base
{
    void WndProc(TMessage& message) override
    {
        if (message.Msg == CM_MOUSEENTER || message.Msg == CM_MOUSELEAVE)
            record += message.Msg == CM_MOUSEENTER ? '+' : '-';
        Base::WndProc(message);
    }

    std::string record;
};

TEST_F(Controls, ThePointerEntersShowsTheHintAndLeaves)
{
    auto& panel = form_.Add<Crossings<TWinControl>>({10, 10, 100, 100});
    auto& box = panel.Add<Crossings<TPaintBox>>({20, 20, 40, 40});
    panel.SetHint("Change Current Directory");
    box.SetCursor(crHandPoint);
    // The hint is found by its title. Before it exists the handle is null, which IsWindowVisible
    // answers with false, so the wait simply goes on.
    const auto hint = [] { return FindWindowA(nullptr, "Change Current Directory"); };

    const TPoint inside = box.ClientToScreen({5, 5});
    // The pointer itself has to move as well, since WM_SETCURSOR carries no position and the form
    // must ask where the pointer is.
    SetCursorPos(inside.X, inside.Y);
    SendMouse(box, WM_MOUSEMOVE, {5, 5});
    ASSERT_TRUE(PumpUntil([&] { return IsWindowVisible(hint()); }));
    // Sent to the panel, whose window lies under the pointer, yet the box's cursor is expected.
    // The hint goes the other way: the box has none and the panel's is shown.
    SendMessageA(panel.GetHandle(), WM_SETCURSOR, reinterpret_cast<WPARAM>(panel.GetHandle()), HTCLIENT);
    EXPECT_EQ(GetCursor(), LoadCursorA(nullptr, IDC_HAND));
    EXPECT_EQ(panel.record + box.record, "++");

    const TPoint outside = form_.ClientToScreen({250, 150});
    SetCursorPos(outside.X, outside.Y);
    // No mouse message is sent this time; the controls have to learn of the departure on their
    // own.
    ASSERT_TRUE(PumpUntil([&] { return panel.record == "+-"; }));
    EXPECT_EQ(box.record, "+-");
    EXPECT_FALSE(hint());
}

TEST_F(Controls, APathIsShortenedInTheMiddle)
{
    // The number of background pixels serves as a fingerprint of the text drawn. Shortened in the
    // middle, the path keeps its file name, so two names differ; shortened at the end, both lose
    // the name and look the same.
    const auto background = [&](TShortening shortening, const std::string& name) {
        auto& label = form_.Add<TShorteningLabel>({0, 0, 120, 14}, shortening);
        label.SetCaption("C:\\A folder with a long name\\And another one\\" + name);
        const TBitmap picture = Snapshot(label);
        label.Free();
        return CountPixels(picture, Grey(64));
    };
    EXPECT_NE(background(shPathMiddle, "i.wav"), background(shPathMiddle, "WWW.kqr"));
    EXPECT_EQ(background(shEnd, "i.wav"), background(shEnd, "WWW.kqr"));
}

} // namespace
} // namespace forms
