/*
 * Draws on small bitmaps and checks the result by counting pixels of a colour or reading single
 * ones, so the expected numbers follow from the geometry. Filled supplies a bitmap of one known
 * colour, which shows what a drawing call left alone. The last test asks a printer to end a job
 * that was never started.
 */
#include "forms/bitmap.h"
#include "forms/printer.h"
#include "tests/support/ui.h"

namespace forms {
namespace {

using test::CountPixels;
using test::PixelOf;

TBitmap Filled(int width, int height, TColor color)
{
    TBitmap bitmap(width, height);
    bitmap.GetCanvas().FillRect(bitmap.GetRect(), color);
    return bitmap;
}

TEST(Canvas, LinesLeaveOutTheirEndAndFollowThePenMode)
{
    TBitmap bitmap = Filled(8, 8, clBlue);
    TCanvas& canvas = bitmap.GetCanvas();
    canvas.Pen = {.Color = clRed, .Mode = pmXor};
    canvas.MoveTo(0, 0);
    canvas.LineTo(4, 0);
    canvas.LineTo(4, 3);
    // Red xor blue is fuchsia. The first line covers x 0 to 3 and the second y 0 to 2, so 4 + 3 =
    // 7 pixels change and the end at (4, 3) stays blue.
    EXPECT_EQ(CountPixels(bitmap, clFuchsia), 7);
    EXPECT_EQ(PixelOf(bitmap, 4, 3), clBlue);

    // The same path drawn again by xor undoes itself, which works only if Polyline covers exactly
    // the pixels of the two lines.
    canvas.Polyline({{0, 0}, {4, 0}, {4, 3}});
    EXPECT_EQ(CountPixels(bitmap, clBlue), 64);
}

TEST(Canvas, AClearBrushLeavesTheBackground)
{
    TBitmap bitmap = Filled(40, 20, clBlue);
    TCanvas& canvas = bitmap.GetCanvas();
    canvas.Brush = {clRed, bsClear};
    canvas.Rectangle(bitmap.GetRect());
    canvas.TextOut(2, 2, "  ");
    // The pen's outline takes one pixel on each side, leaving 38 * 18; the blanks add nothing
    // under a clear brush.
    EXPECT_EQ(CountPixels(bitmap, clBlue), 38 * 18);

    canvas.Brush.Style = bsSolid;
    canvas.TextOut(2, 2, "  ");
    EXPECT_EQ(CountPixels(bitmap, clRed), canvas.TextWidth("  ") * canvas.TextHeight("  "));
}

TEST(Canvas, CopiesByOrAndWithoutTheLowerLeftColour)
{
    TBitmap sprite = Filled(2, 2, clLime);
    // The lower left pixel stays lime and so names the transparent colour; red is the one pixel of
    // the top row that DrawTransparent copies.
    sprite.GetCanvas().SetPixel(1, 0, clRed);
    TBitmap target = Filled(4, 2, clBlue);
    target.GetCanvas().DrawTransparent(0, 0, sprite);
    target.GetCanvas().CopyMode = cmSrcPaint;
    target.GetCanvas().Draw(2, 0, sprite);

    // The first two come from the transparent copy. The others are or-ed with blue: lime gives
    // aqua, red gives fuchsia.
    const TColor expected[] = {clBlue, clRed, clAqua, clFuchsia};
    for (int x = 0; x < 4; ++x)
        EXPECT_EQ(PixelOf(target, x, 0), expected[x]) << x;
}

TEST(Bitmap, ResizingKeepsThePixelsAndCopiesAreIndependent)
{
    TBitmap bitmap = Filled(2, 2, clRed);
    const TBitmap copy = bitmap;
    int changes = 0;
    bitmap.GetCanvas().OnChange = [&] { ++changes; };
    bitmap.GetCanvas().Brush.Color = clBlue;
    bitmap.SetSize(3, 2);
    bitmap.GetCanvas().SetPixel(0, 0, clLime);

    EXPECT_EQ(changes, 1);
    // Left to right: the pixel just set, an old one that survived, and the new column, filled with
    // the brush's blue.
    EXPECT_EQ(std::vector(bitmap.ScanLine(0).begin(), bitmap.ScanLine(0).end()),
              (std::vector<uint32_t>{0x00FF00, 0xFF0000, 0x0000FF}));
    EXPECT_TRUE(bitmap.ScanLine(2).empty());
    EXPECT_EQ(CountPixels(copy, clRed), 4);

    // A negative size empties the bitmap, but its canvas must still be able to measure text.
    bitmap.SetSize(-1, 5);
    EXPECT_TRUE(bitmap.IsEmpty());
    EXPECT_GT(bitmap.GetCanvas().TextWidth("still measures"), 0);
}

TEST(Printer, AJobThatNeverBeganFails)
{
    TDefaultPrinter printer;
    printer.GetCanvas().Line(0, 0, 9, 9);
    printer.NewPage();
    EXPECT_FALSE(printer.EndDoc());
}

} // namespace
} // namespace forms
