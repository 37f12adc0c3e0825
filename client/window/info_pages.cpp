// The pages "Statistics" and "About".

#include "client/window/pages.h"
#include "forms/image.h"
#include "link/plugin_support.h"

namespace client {

using namespace controls;
using namespace forms;

namespace {

constexpr int RatesHeight = 22;

/// A mast between waves.
TBitmap DrawEmblem()
{
    constexpr TPoint Top{60, 40};
    constexpr int Foot = 92;

    TBitmap emblem(2 * Top.X, Foot + 2);
    TCanvas& canvas = emblem.GetCanvas();
    canvas.FillRect(emblem.GetRect(), dark::Background);
    canvas.Brush.Style = bsClear;
    for (int ring = 1; ring <= 3; ++ring)
    {
        const int radius = 2 + ring * 14;
        canvas.Pen = {Rgb(0, 300 - ring * 45, 300 - ring * 45), 3};
        canvas.Ellipse({Top.X - radius, Top.Y - radius, Top.X + radius, Top.Y + radius});
    }

    // Of each ring only an arc on either side stays.
    canvas.Pen = {dark::Background};
    for (int y = 0; y < emblem.GetHeight(); ++y)
        canvas.Line(Top.X - std::abs(y - Top.Y), y, Top.X + std::abs(y - Top.Y) + 1, y);

    canvas.Pen = {clLime, 2};
    canvas.Polyline({{Top.X - 15, Foot}, Top, {Top.X + 15, Foot}, {Top.X - 10, 75}, {Top.X + 6, 62}});
    canvas.Brush = {clLime};
    canvas.Ellipse({Top.X - 4, Top.Y - 4, Top.X + 5, Top.Y + 5});
    return emblem;
}

TmyLabel& AddFootLine(TTabSheet& page, int linesBelow, std::string_view text, TColor color)
{
    const TBounds bounds{0, page.GetHeight() - 24 - linesBelow * 17, page.GetWidth(), 17};
    return Anchored(akLeft | akRight | akBottom, AddLabel(page, bounds, text, color, taCenter));
}

} // namespace

StatisticsPage::StatisticsPage(TTabSheet& page)
    : sheet(page), pnlStatistics(AddPanel(page, alClient)), pnlIncoming(AddWell(pnlStatistics, {})),
      pnlOutgoing(AddWell(pnlStatistics, {})), grIncoming(dark::AddTrafficGraph(pnlIncoming, "Incoming")),
      grOutgoing(dark::AddTrafficGraph(pnlOutgoing, "Outgoing")),
      lblIn(AddLabel(pnlStatistics, {50, 2, 120, RatesHeight}, "0 b/s", ValueColor)),
      lblOutDesc(AddLabel(pnlStatistics, {0, 2, 44, RatesHeight}, "Out:")),
      lblOut(AddLabel(pnlStatistics, {0, 2, 120, RatesHeight}, "0 b/s", ValueColor))
{
    AddLabel(pnlStatistics, {5, 2, 44, RatesHeight}, "In:");
    pnlStatistics.OnResize = [layout = *this] { layout.tsStatisticsResize(); };
    tsStatisticsResize();
}

void StatisticsPage::tsStatisticsResize() const
{
    const int bevel = pnlStatistics.GetBevelWidth();
    const int half = std::max(pnlStatistics.GetWidth() - 2 * bevel, 0) / 2;
    const int height = std::max(pnlStatistics.GetHeight() - RatesHeight - 2 * bevel, 0);
    pnlIncoming.SetBounds(bevel, bevel + RatesHeight, half, height);
    pnlOutgoing.SetBounds(bevel + half, bevel + RatesHeight, half, height);
    lblOutDesc.SetLeft(half + 5);
    lblOut.SetLeft(half + 50);
}

AboutPage::AboutPage(TTabSheet& page)
    : sheet(page), lblVersion(AddFootLine(page, 1, link::VersionText(), clLime))
{
    AddFootLine(page, 2, "Q5 DRM Tev Client", clLime)
        .SetFont({.Height = -13, .Color = ValueColor, .Bold = true});
    AddFootLine(page, 0, "Kestrova Communications", clSilver);
    page.Add<TImage>({0, 0, page.GetWidth(), page.GetHeight() - 60}, DrawEmblem()).SetAnchors(akAll);
}

} // namespace client
