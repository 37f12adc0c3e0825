/*
 * Draws the button from its current state. Paint lays down the face, the border and the bevel, and
 * then either the bitmap, the caption alone, or the symbol with its caption. Face and text take
 * their colours by whether the button is disabled, pressed or up. For the disabled state a
 * one-colour copy of the bitmap is kept, which has to be rebuilt when the bitmap or the disabled
 * font colour changes.
 */
#include "controls/speed_button.h"

#include <cstdlib>

using namespace forms;

namespace controls {
namespace {

/// Where something of `size` starts when it stands at one of the ends, or in the middle, of `room`.
int StartOf(int size, int room, int margin, bool atStart, bool atEnd)
{
    if (atStart)
        return margin;
    // The halves are rounded separately: a size of 9 in a room of 22 starts at 11 - 4 = 7, where
    // halving the difference would give 6.
    return atEnd ? room - size - margin : room / 2 - size / 2;
}

} // namespace

void TstSpeedButton::SetColorDown(TColor color)
{
    if (Assign(colorDown_, color) && LooksPressed())
        Invalidate();
}

void TstSpeedButton::SetFontColorDown(TColor color)
{
    if (Assign(fontColorDown_, color) && LooksPressed())
        Invalidate();
}

void TstSpeedButton::SetColorDisabled(TColor color)
{
    if (Assign(colorDisabled_, color) && !GetEnabled())
        Invalidate();
}

void TstSpeedButton::SetFontColorDisabled(TColor color)
{
    fontColorDisabled_ = color;
    // The colour is baked into the pixels of the copy, so storing the new value alone would not
    // change a disabled bitmap.
    BuildDisabledBitmap();
    if (!GetEnabled())
        Invalidate();
}

void TstSpeedButton::SetBitmap(const TBitmap& bitmap)
{
    bitmap_ = bitmap;
    BuildDisabledBitmap();
    Invalidate();
}

void TstSpeedButton::BuildDisabledBitmap()
{
    disabledBitmap_ = bitmap_;
    if (bitmap_.IsEmpty())
        return;

    // Taken from the original, because the loop overwrites the copy. Pixels of this colour are
    // left alone and the rest become the disabled font colour, which leaves a silhouette.
    const TColor transparent = bitmap_.GetTransparentColor();
    const auto isOpaque = [=](uint32_t pixel) { return PixelToColor(pixel) != transparent; };
    for (int y = 0; y < bitmap_.GetHeight(); ++y)
        std::ranges::replace_if(disabledBitmap_.ScanLine(y), isOpaque, ColorToPixel(fontColorDisabled_));
}

/// Of the face and what is on it. The bevel of a latched button stays pressed even while it is disabled.
bool TstSpeedButton::LooksPressed() const
{
    return GetEnabled() && (down_ || heldIn_);
}

TColor TstSpeedButton::FaceColor() const
{
    if (!GetEnabled())
        return colorDisabled_;
    return LooksPressed() ? colorDown_ : GetColor();
}

TColor TstSpeedButton::TextColor() const
{
    if (!GetEnabled())
        return fontColorDisabled_;
    return LooksPressed() ? fontColorDown_ : GetFont().Color;
}

void TstSpeedButton::Paint()
{
    TCanvas& canvas = GetCanvas();
    canvas.FillRect(GetClientRect(), FaceColor());
    // Without a clear brush, the rectangle of the border would be filled and cover the face.
    canvas.Brush.Style = bsClear;
    canvas.Font = GetFont();
    // Must follow the assignment of the font, which brings its own colour along.
    canvas.Font.Color = TextColor();
    DrawBorder();

    const TRect face = GetClientRect().Shrunk(borderWidth_, borderWidth_);
    // Keeps bevels on opposite sides from overlapping: at a height of 6 with a border of 2, a
    // bevel of 2 is cut to 6 / 2 - 2 = 1.
    const int bevel = std::min(bevelWidth_, std::min(GetWidth(), GetHeight()) / 2 - borderWidth_);
    const Relief relief = down_ || heldIn_ ? Relief::Pressed : Relief::Raised;
    DrawShadedBevel(canvas, face, bevel, relief, GetColor(), shadowOffset_);

    if (!bitmap_.IsEmpty())
        DrawBitmap();
    else if (kind_ == stbkNone)
        DrawCaption(face.Shrunk(bevel + indent_, bevel));
    else
        DrawKindAndCaption();
}

void TstSpeedButton::DrawBorder()
{
    if (borderWidth_ == 0)
        return;
    GetCanvas().Pen = {borderColor_, borderWidth_};
    // A wide pen is centred on its path, so the path is moved in by half the width to keep the
    // border inside the button.
    GetCanvas().Rectangle(GetClientRect().Shrunk(borderWidth_ / 2, borderWidth_ / 2));
}

void TstSpeedButton::DrawBitmap()
{
    // Follows the bevel rather than LooksPressed, so the bitmap of a latched button stays shifted
    // while it is disabled.
    const int shift = down_ || heldIn_ ? bevelWidth_ : 0;
    // A bitmap larger than the button starts at the upper left and loses its right and lower
    // parts.
    const int x = std::max((GetWidth() - bitmap_.GetWidth()) / 2, 0);
    const int y = std::max((GetHeight() - bitmap_.GetHeight()) / 2, 0);
    GetCanvas().DrawTransparent(x + shift, y + shift, GetEnabled() ? bitmap_ : disabledBitmap_);
}

void TstSpeedButton::DrawCaption(const TRect& rect)
{
    if (rect.IsEmpty())
        return;
    const int shift = LooksPressed() ? bevelWidth_ : 0;
    const UINT flags = SingleLineFlags(alignment_, layout_) | (abbreviate_ ? DT_END_ELLIPSIS : 0);
    GetCanvas().DrawText(GetCaption(), rect.Moved(shift, shift), DrawTextBiDiModeFlags(flags));
}

void TstSpeedButton::DrawKindAndCaption()
{
    const int edge = DrawKind();

    TCanvas& canvas = GetCanvas();
    const TSize text = canvas.TextExtent(GetCaption());
    const int x = alignment_ == taLeftJustify ? edge - text.Width : edge;
    const int shift = LooksPressed() ? 1 : 0;
    canvas.Brush.Style = bsClear;
    canvas.TextOut(x + shift, (GetHeight() - text.Height) / 2 + shift, GetCaption());
}

int TstSpeedButton::KindSize() const
{
    // At 23 by 22 with a bevel of 2 and no border or indent, the room is 22 - 4 = 18, and 50
    // percent of it gives 9. In a small button the result can be zero or negative, in which case
    // DrawKind draws nothing.
    const int room = std::min(GetWidth() - 2 * indent_, GetHeight()) - 2 * (borderWidth_ + bevelWidth_);
    return kindPercent_ != 0 ? room * kindPercent_ / 100 : std::min(room, std::abs(GetFont().GetSize()));
}

/// Returns the edge of the symbol against which the caption is set.
int TstSpeedButton::DrawKind()
{
    const int size = KindSize();
    if (size <= 0)
        return 0;

    const int margin = borderWidth_ + bevelWidth_;
    const int shift = LooksPressed() ? 1 : 0;
    const int x = shift + StartOf(size, GetWidth(), margin + indent_, alignKind_ == taLeftJustify,
                                  alignKind_ == taRightJustify);
    const int y = shift + StartOf(size, GetHeight(), margin, layout_ == tlTop, layout_ == tlBottom);
    if (showKind_)
        DrawGlyph(GetCanvas(), kind_, {x, y}, size, TextColor());

    // For the short arrows the caption moves half a symbol inwards. With size 9 at x = 7, a
    // caption on the left ends at 11 instead of 7, and one on the right starts at 12 instead of
    // 16.
    if (alignment_ == taLeftJustify)
        return kind_ == stbkShortLeftArrow ? x + size / 2 : x;
    if (alignment_ == taRightJustify)
        return kind_ == stbkShortRightArrow ? x + size / 2 + 1 : x + size;
    return 0;
}

} // namespace controls
