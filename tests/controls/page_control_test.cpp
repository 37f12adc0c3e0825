/*
 * Checks the painting of a tabbed page control by giving page, strip, frame and caption a colour
 * each and looking for those colours in snapshots. Tab rectangles come from the control itself, so
 * the tests depend on how the parts meet and not on fixed tab sizes. Changes to the colour or the
 * active page must be on screen without a pending repaint.
 */
#include "controls/page_control.h"
#include "tests/support/control_test.h"

using namespace forms;
using namespace test;

namespace controls {
namespace {

constexpr TColor PageColor = clBlack;
constexpr TColor StripColor = Grey(96);

class PageControl : public ControlTest
{
protected:
    PageControl()
    {
        pages_.SetColor(PageColor);
        pages_.SetColorLight(StripColor);
        pages_.SetColorOfFrame(clBlue);
        pages_.SetFontColor(clRed);
    }

    TpdPageControl& pages_ = form_.Add<TpdPageControl>({10, 10, 300, 200});
};

TEST_F(PageControl, WithoutAPageItIsOneColourThatChangesAtOnce)
{
    EXPECT_EQ(CountPixels(Snapshot(pages_), PageColor), 300 * 200);
    pages_.SetColor(clBtnFace);
    EXPECT_FALSE(IsInvalid(pages_));
    EXPECT_EQ(CountPixels(Snapshot(pages_), clBtnFace), 300 * 200);
}

TEST_F(PageControl, OutlineJoinsTheActiveTabToThePageOnAnySide)
{
    // Six round, equal characters make a caption clearly wider than high, so its turning on the
    // side positions can be measured.
    const TTabSheet& page = pages_.AddPage("000000");
    for (const TTabPosition position : {tpTop, tpBottom, tpLeft, tpRight})
    {
        SCOPED_TRACE(position);
        pages_.SetTabPosition(position);
        const TBitmap picture = Snapshot(pages_);
        const TRect tab = pages_.GetTabRect(page);
        // Both tables are indexed by the position, so their rows must follow the enum order top,
        // bottom, left, right. The frame reaches out to the tab's outer edge, not to that of the
        // control.
        const TRect outlines[] = {
            {0, tab.Top, 300, 200}, {0, 0, 300, tab.Bottom}, {tab.Left, 0, 300, 200}, {0, 0, tab.Right, 200}};
        EXPECT_EQ(ExtentOf(picture, clBlue), outlines[position]);

        // The page's edge runs up to the tab, and is open across it.
        const TRect mouths[] = {{tab.Left - 1, tab.Bottom, tab.Right + 1, tab.Bottom + 1},
                                {tab.Left - 1, tab.Top - 1, tab.Right + 1, tab.Top},
                                {tab.Right, tab.Top - 1, tab.Right + 1, tab.Bottom + 1},
                                {tab.Left - 1, tab.Top - 1, tab.Left, tab.Bottom + 1}};
        // A side tab gives a column of one-character rows, a top or bottom tab a single row.
        // Joined into one string, both read alike: two frame pixels, page colour across the
        // opening, two frame pixels.
        std::string edge;
        for (const std::string& row : Sketch(picture, mouths[position], PageColor))
            edge += row;
        EXPECT_EQ(edge, ".." + std::string(edge.size() - 4, '#') + "..");

        const TRect ink = InkOf(picture, clRed);
        EXPECT_EQ(ink.Width() < ink.Height(), position == tpLeft || position == tpRight);
        // The sums are twice the centres, which avoids halving odd numbers.
        EXPECT_NEAR(ink.Left + ink.Right, tab.Left + tab.Right, InkSlack);
        EXPECT_NEAR(ink.Top + ink.Bottom, tab.Top + tab.Bottom, InkSlack);
    }
}

TEST_F(PageControl, AClickRedrawsTheTabsAtOnceAndHiddenOnesAreLeftOut)
{
    const TTabSheet& first = pages_.AddPage("One");
    pages_.AddPage("Hidden").SetTabVisible(false);
    const TTabSheet& last = pages_.AddPage("Two");
    // Looks up the tab's rectangle and takes a new picture at each call, so it can be used before
    // and after the click. Inset 0 is the tab's corner pixel, inset 1 the fill just inside it.
    const auto corner = [&](const TTabSheet& page, int inset) {
        const TRect tab = pages_.GetTabRect(page);
        return PixelOf(Snapshot(pages_), tab.Left + inset, tab.Top + inset);
    };
    EXPECT_EQ(corner(last, 0), PageColor);
    EXPECT_EQ(corner(last, 1), StripColor);

    int changes = 0;
    pages_.OnChange = [&] { ++changes; };
    ClickOn(pages_, {pages_.GetTabRect(last).Left + 8, 8});

    // The click reports one change. The newly active tab gains the blue frame and the page's
    // colour, while the first falls back to the strip's.
    EXPECT_EQ(changes, 1);
    EXPECT_FALSE(IsInvalid(pages_));
    EXPECT_EQ(corner(last, 0), clBlue);
    EXPECT_EQ(corner(last, 1), PageColor);
    EXPECT_EQ(corner(first, 1), StripColor);
    // No caption may appear beyond the last visible tab, where one for the hidden page could
    // otherwise spill over.
    EXPECT_LT(InkOf(Snapshot(pages_), clRed).Right, pages_.GetTabRect(last).Right);
}

} // namespace
} // namespace controls
