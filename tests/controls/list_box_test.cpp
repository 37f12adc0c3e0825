/*
 * Checks a list box that holds only a count and asks its owner to draw each row, along with its
 * file dropping and shaded border. The fixture builds shell drops by hand and reads pixels from
 * the window frame. Most state is read back from the window itself by messages and style bits, so
 * a value kept only in the object would not pass.
 */
#include "controls/list_box.h"
#include "tests/support/control_test.h"

#include <shlobj.h>

#include <set>

using namespace forms;
using namespace test;
using namespace std::literals;

namespace controls {
namespace {

class ListBox : public ControlTest
{
protected:
    /// Drops files as the shell does. True when the list has released the drop.
    bool Drop(std::string_view names, POINT point, bool onBorder)
    {
        // The names follow the header directly, so its own size is their offset. fWide stays zero,
        // which marks them as single-byte text.
        const DROPFILES header{.pFiles = sizeof header, .pt = point, .fNC = onBorder};
        // The two extra bytes end the last name and then the list. GHND zeroes the block, so they
        // need no writing, and makes it movable, so it must be locked to get a pointer.
        const HGLOBAL drop = GlobalAlloc(GHND, sizeof header + names.size() + 2);
        auto* bytes = static_cast<char*>(GlobalLock(drop));
        std::memcpy(bytes, &header, sizeof header);
        names.copy(bytes + sizeof header, names.size());
        GlobalUnlock(drop);

        SendMessageA(list_.GetHandle(), WM_DROPFILES, reinterpret_cast<WPARAM>(drop), 0);
        // The receiver of WM_DROPFILES has to free the block. GlobalFlags reports an invalid
        // handle once that has happened.
        return GlobalFlags(drop) == GMEM_INVALID_HANDLE;
    }

    /// A pixel half-way down the window, counted from its right edge.
    TColor FramePixel(int inset)
    {
        // RDW_FRAME works only together with RDW_INVALIDATE, and RDW_UPDATENOW has the border
        // painted before the pixel is read.
        RedrawWindow(list_.GetHandle(), nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE | RDW_UPDATENOW);
        const DeviceContext dc = FrameDc(list_.GetHandle());
        return GetPixel(dc.get(), list_.GetWidth() - 1 - inset, list_.GetHeight() / 2);
    }

    bool AcceptsFiles() { return GetWindowLongA(list_.GetHandle(), GWL_EXSTYLE) & WS_EX_ACCEPTFILES; }

    TstListBox& list_ = form_.Add<TstListBox>({10, 10, 150, 194});
};

TEST_F(ListBox, AsksOnlyForTheItemsInView)
{
    std::set<int> drawn;
    list_.SetCount(100'000);
    // Selecting the last item scrolls to the end. The draw handler is attached afterwards, so the
    // set holds just the rows of one repaint.
    list_.SetItemIndex(99'999);
    list_.OnDrawItem = [&](TCanvas&, int index, TRect, bool) { drawn.insert(index); };
    list_.Repaint();

    EXPECT_EQ(GetWindowLongA(list_.GetHandle(), GWL_STYLE) & (LBS_NODATA | LBS_HASSTRINGS), LBS_NODATA);
    EXPECT_TRUE(drawn.contains(99'999));
    EXPECT_LE(drawn.size(), 13u);

    // A negative count acts as an empty list, which also drops the selection.
    list_.SetCount(-1);
    EXPECT_EQ(SendMessageA(list_.GetHandle(), LB_GETCOUNT, 0, 0), 0);
    EXPECT_EQ(list_.GetItemIndex(), -1);
}

TEST_F(ListBox, ANewWindowKeepsTheCountTheSelectionAndTheDropTarget)
{
    list_.SetParent(nullptr);
    // Count and selection are set while the list is off the form, so they must reach the window
    // once it has a parent again.
    list_.SetCount(40);
    list_.SetItemIndex(7);
    list_.SetParent(&form_);
    EXPECT_FALSE(AcceptsFiles());
    list_.SetAcceptFiles(true);
    EXPECT_TRUE(AcceptsFiles());

    list_.SetItemHeight(20);
    EXPECT_EQ(SendMessageA(list_.GetHandle(), LB_GETCOUNT, 0, 0), 40);
    EXPECT_EQ(SendMessageA(list_.GetHandle(), LB_GETCURSEL, 0, 0), 7);
    EXPECT_TRUE(AcceptsFiles());

    list_.SetAcceptFiles(false);
    EXPECT_FALSE(AcceptsFiles());
}

TEST_F(ListBox, ReportsFilesDroppedOnItsClientAreaLastFirst)
{
    std::vector<std::string> reported;
    TPoint where;
    list_.OnApiDropFiles = [&](TPoint point, std::vector<std::string>& files) {
        where = point;
        reported = files;
    };

    EXPECT_TRUE(Drop("a.kqr", {0, 0}, true));
    EXPECT_TRUE(reported.empty());

    // The s suffix keeps the embedded zeros that separate the names. The name of 2000 characters
    // arrives cut to 1023, and the order is reversed.
    EXPECT_TRUE(Drop("a.kqr\0b.wav\0"s + std::string(2000, 'c'), {12, 34}, false));
    EXPECT_EQ(reported, (std::vector{std::string(1023, 'c'), "b.wav"s, "a.kqr"s}));
    EXPECT_EQ(where, (TPoint{12, 34}));
}

TEST_F(ListBox, TheShadedBorderSparesTheScrollBar)
{
    // Twelve items are lower than the control, but higher than its client area.
    for (const int count : {5, 12, 1000})
    {
        SCOPED_TRACE(count);
        list_.SetCount(count);
        list_.SetDefaultShadow(true);
        // Eight pixels in lies the scroll bar, or the client area when there is none. Taken with
        // the default border, this colour must survive the shaded one, which may touch only the
        // outer two columns.
        const TColor inside = FramePixel(8);

        list_.SetDefaultShadow(false);
        EXPECT_EQ(FramePixel(0), Grey(145));
        EXPECT_EQ(FramePixel(1), Grey(163));
        EXPECT_EQ(FramePixel(8), inside);
    }
}

} // namespace
} // namespace controls
