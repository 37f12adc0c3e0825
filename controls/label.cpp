#include "controls/label.h"

#include "forms/palette.h"

using namespace forms;

namespace controls {

void TmyLabel::SetDisableColor(TColor color)
{
    if (Assign(disableColor_, color) && !GetEnabled())
        Invalidate();
}

void TmyLabel::SetBurriedColor(TColor color)
{
    if (Assign(burriedColor_, color) && !GetEnabled())
        Invalidate();
}

void TmyLabel::DoDrawText(const TRect& rect, UINT flags)
{
    const auto draw = [&](const TRect& at, TColor color) {
        GetCanvas().Font.Color = color;
        GetCanvas().DrawText(GetCaption(), at, DrawTextBiDiModeFlags(flags));
    };

    if (!GetEnabled() && showBurried_)
        draw(rect.Moved(1, 1), burriedColor_);
    draw(rect, GetEnabled() ? GetFont().Color : disableColor_);
}

void RegisterLabel(TPalette& palette)
{
    palette.Register<TmyLabel>(StPage, "TmyLabel");
}

} // namespace controls
