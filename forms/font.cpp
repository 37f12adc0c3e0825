#include "forms/font.h"

#include "platform/bytes.h"

namespace forms {
namespace {

constexpr int PixelsPerInch = 96;
constexpr int PointsPerInch = 72;

} // namespace

int TFont::GetSize() const
{
    return -MulDiv(Height, PointsPerInch, PixelsPerInch);
}

void TFont::SetSize(int points)
{
    Height = -MulDiv(points, PixelsPerInch, PointsPerInch);
}

GdiObject<HFONT> TFont::CreateHandle() const
{
    LOGFONTA font{};
    font.lfHeight = Height;
    font.lfEscapement = font.lfOrientation = Orientation;
    font.lfWeight = Bold ? FW_BOLD : FW_NORMAL;
    font.lfCharSet = DEFAULT_CHARSET;
    platform::SetFieldText(font.lfFaceName, Name);
    return GdiObject<HFONT>(CreateFontIndirectA(&font));
}

TFont HintFont()
{
    NONCLIENTMETRICSA metrics{.cbSize = sizeof metrics};
    if (!SystemParametersInfoA(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0))
        return {.Color = clInfoText};
    return {metrics.lfStatusFont.lfFaceName, metrics.lfStatusFont.lfHeight, clInfoText};
}

} // namespace forms
