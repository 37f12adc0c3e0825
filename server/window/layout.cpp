/*
 * Builds the window's controls in code and keeps pointers to those that change later. BuildLayout
 * sets the client size, docks the receiver panel at the top and gives the rest to the page
 * control, to which the page builders then add their sheets. Small helpers create captions, values
 * and dark displays in one style. The statistics page is placed by its resize handler, while the
 * other pages rely on alignment and anchors.
 */
#include "controls/dark_style.h"
#include "controls/label.h"
#include "server/icon.h"
#include "server/window/main_window.h"

namespace server {
namespace {

using namespace controls;
using namespace forms;

constexpr TSize ClientSize{540, 340};
constexpr int TextHeight = 15;

TmyLabel& AddLabel(TWinControl& parent, TPoint at, int width, std::string_view caption)
{
    auto& label = parent.Add<TmyLabel>({at.X, at.Y, width, TextHeight}, caption);
    label.SetDisableColor(dark::DisabledText);
    return label;
}

/// A lime caption, and the label for its value, which reaches to `right`.
TControl* AddReading(TstPanel& panel, TPoint at, int captionWidth, int right, std::string_view caption)
{
    AddLabel(panel, at, captionWidth, caption).SetFontColor(clLime);
    // The value takes what the caption leaves: with a left edge of 12, a caption width of 66 and a
    // right edge of 196, it starts at 78 and is 118 wide.
    auto& value = panel.Add<TShorteningLabel>(
        {at.X + captionWidth, at.Y, right - at.X - captionWidth, TextHeight}, shEnd);
    // A value that ends past the middle grows with the window; one that ends before it keeps its
    // width, so as not to run into the next column. In a panel 540 wide, 196 stays fixed and 528
    // stretches.
    if (right > panel.GetWidth() / 2)
        value.SetAnchors(akLeft | akTop | akRight);
    return &value;
}

TstPanel& AddDisplay(TWinControl& parent, const TBounds& bounds)
{
    auto& panel = parent.Add<TstPanel>(bounds);
    dark::StyleDisplay(panel);
    return panel;
}

/// The name of a log, and the label for its state.
TControl* AddLogState(TstPanel& display, std::string_view name)
{
    AddLabel(display, {12, 12}, 150, name).SetFontColor(clLime);
    return &AddLabel(display, {170, 12}, 100, "Disabled");
}

} // namespace

void TfrmMain::BuildLayout()
{
    dark::StyleSurface(*this);
    // The size comes before the panels, because AddReading and BuildLoggingPage work from widths
    // that follow from it.
    SetClientSize(ClientSize.Width, ClientSize.Height);
    SetConstraints({.MinWidth = 460, .MinHeight = 340});
    SetIcon(IconResource);
    TrayIcon.SetHint(PluginName);

    BuildReceiverPanel();
    auto& pages = AddAligned<TpdPageControl>(alClient);
    dark::Style(pages);
    // The page builders below add to pcMain, so it has to be set first.
    pcMain = &pages;
    BuildEventLogPage();
    BuildStatisticsPage();
    BuildLoggingPage();
}

void TfrmMain::BuildReceiverPanel()
{
    constexpr int LeftColumn = 12;
    constexpr int RightColumn = 196;
    constexpr int Right = ClientSize.Width - LeftColumn;

    auto& pnlGroup01 = AddAligned<TstPanel>(alTop, 90);
    dark::StyleDisplay(pnlGroup01);
    lblSN = AddReading(pnlGroup01, {LeftColumn, 10}, 66, RightColumn, "Receiver:");
    lblFrequency = AddReading(pnlGroup01, {LeftColumn, 28}, 66, RightColumn, "Frequency:");
    lblMode = AddReading(pnlGroup01, {LeftColumn, 46}, 66, RightColumn, "Mode:");
    lblSamplingFormat = AddReading(pnlGroup01, {RightColumn, 10}, 100, Right, "Sampling Format:");
    lblStreamingFormat = AddReading(pnlGroup01, {RightColumn, 28}, 100, Right, "Streaming Format:");
    // This reading crosses both columns: its value runs from 78 to 528.
    lblLocalHost = AddReading(pnlGroup01, {LeftColumn, 64}, 66, Right, "Local Host:");
}

void TfrmMain::BuildEventLogPage()
{
    reLog = &pcMain->AddPage("Event Log").AddAligned<TRichEdit>(alClient, 0, ssBoth);
    reLog->SetBorderStyle(bsNone);
    reLog->SetColor(clBlack);
}

void TfrmMain::BuildStatisticsPage()
{
    tsStatistics = &pcMain->AddPage("Statistics");
    // Empty bounds will do here, since tsStatisticsResize places both panels before this method
    // ends.
    pnlIncoming = &tsStatistics->Add<TstPanel>({});
    pnlOutgoing = &tsStatistics->Add<TstPanel>({});
    grIncoming = &dark::AddTrafficGraph(*pnlIncoming, "Incoming");
    grOutgoing = &dark::AddTrafficGraph(*pnlOutgoing, "Outgoing");
    lblInTitle = &AddLabel(*tsStatistics, {5, 0}, 45, "Current:");
    lblIn = &AddLabel(*tsStatistics, {50, 0}, 120, "0 B/s");
    lblOutTitle = &AddLabel(*tsStatistics, {}, 45, "Current:");
    lblOut = &AddLabel(*tsStatistics, {}, 120, "0 B/s");

    tsStatistics->SetDoubleBuffered(true);
    tsStatistics->OnResize = [this] { tsStatisticsResize(); };
    tsStatisticsResize();
}

void TfrmMain::tsStatisticsResize()
{
    // An odd width loses a pixel to the division: 501 gives two halves of 250 and a bare column at
    // the right edge.
    const int half = tsStatistics->GetClientWidth() / 2;
    const int height = tsStatistics->GetClientHeight();
    // The panels leave 20 pixels at the bottom. The labels start 16 above the edge and are 15
    // high, so they sit 4 below the panels with 1 to spare.
    pnlIncoming->SetBounds(0, 0, half, height - 20);
    pnlOutgoing->SetBounds(half, 0, half, height - 20);

    // The right half repeats the offsets of the left, so moving lblInTitle or lblIn in
    // BuildStatisticsPage moves its counterpart too.
    lblOutTitle->SetLeft(half + lblInTitle->GetLeft());
    lblOut->SetLeft(half + lblIn->GetLeft());
    for (TControl* label : {lblInTitle, lblIn, lblOutTitle, lblOut})
        label->SetTop(height - 16);
}

void TfrmMain::BuildLoggingPage()
{
    TTabSheet& page = pcMain->AddPage("Logging");
    auto& signalGroup = page.AddAligned<TstPanel>(alTop, 92, bsGradientOuter, 2);
    auto& drmGroup = page.AddAligned<TstPanel>(alTop, 62, bsGradientOuter, 2);
    const int width = signalGroup.GetWidth();

    // The display below ends at width - 100 and the button starts at width - 88, which leaves 12
    // pixels between them and 12 to the right of the button. The anchors hold these gaps on a
    // resize: the button moves and the display stretches.
    btnSetupTevLog = &signalGroup.Add<TstSpeedButton>({width - 88, 12, 76, 24}, "Setup");
    dark::Style(*btnSetupTevLog);
    btnSetupTevLog->SetAnchors(akTop | akRight);
    btnSetupTevLog->OnClick = [this] { btnSetupTevLogClick(); };

    pnlTevLogInfo = &AddDisplay(signalGroup, {12, 12, width - 112, 68});
    lblTevLoggingStatus = AddLogState(*pnlTevLogInfo, "Signal Strength Logging");
    stPanelLoggingInfo = &pnlTevLogInfo->Add<TstPanel>({12, 36, 260, TextHeight}, bsGradientInner, 0);
    AddLabel(*stPanelLoggingInfo, {0, 0}, 150, "Logging interval:").SetFontColor(clLime);
    // An offset of 158 inside a panel that starts at 12 puts the value at 170, in line with the
    // state label from AddLogState.
    myLabelLoggingInterval = &AddLabel(*stPanelLoggingInfo, {158, 0}, 100, "N/A");

    pnlDRMLogging = &AddDisplay(drmGroup, {12, 12, width - 112, 38});
    lblDRMLoggingStatus = AddLogState(*pnlDRMLogging, "DRM Logging");

    for (TstPanel* display : {pnlTevLogInfo, pnlDRMLogging})
    {
        display->SetAnchors(akLeft | akTop | akRight);
        display->SetEnabled(false);
    }
}

} // namespace server
