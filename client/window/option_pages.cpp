// The pages "Audio Options" and "Logging".

#include "client/window/pages.h"

namespace client {

using namespace controls;
using namespace forms;

namespace {

constexpr int LeftPanelWidth = 130;
constexpr int SwitchSize = 15;

// Rows start at 30 and are 26 apart, so row 2 is at 82.
constexpr int RowTop(int row)
{
    return 30 + row * 26;
}

/// A field of the audio buffer, behind its title.
TBounds BufferField(TstPanel& panel, int row, std::string_view title)
{
    // The title is added on the way and only the place for the field is returned, so each call
    // leaves one more label on the panel.
    AddLabel(panel, {12, RowTop(row), 68, RowHeight}, title);
    return {80, RowTop(row), 60, RowHeight};
}

// Builds a small square without a caption and puts its text in a separate label. With left at 100
// the square ends at 115 and the label starts at 121. The state shows only through colour, which
// ShowSwitch sets.
TstSpeedButton& AddSwitch(TstPanel& panel, int left, int top, int labelWidth, std::string_view caption)
{
    AddLabel(panel, {left + SwitchSize + 6, top, labelWidth, RowHeight}, caption);
    return AddToggle(panel, {left, top + 3, SwitchSize, SwitchSize}, "");
}

} // namespace

// The initializers use one another's results: a panel must exist before its fields, and a field
// before the up-down that is attached to it. They run in the order in which pages.h declares the
// members, so moving a declaration there can break this.
AudioPage::AudioPage(TTabSheet& page)
    : pnlVolume(AddPanel(page, alLeft, LeftPanelWidth)),
      ieVolume(AddNumber(pnlVolume, {12, RowTop(0), 60, RowHeight}, {0, 31, 15})),
      udVolume(AddUpDown(ieVolume)), btnMute(AddToggle(pnlVolume, {12, RowTop(1), 76, RowHeight}, "Mute")),
      pnlAudioBuffer(AddPanel(page, alClient)),
      aeABSize(AddDisplay(pnlAudioBuffer, BufferField(pnlAudioBuffer, 0, "Length"), "")),
      udABSize(AddUpDown(aeABSize)),
      ieABMin(AddNumber(pnlAudioBuffer, BufferField(pnlAudioBuffer, 1, "Low mark"), {0, 50, 10}, "%")),
      udABMin(AddUpDown(ieABMin)),
      ieABMax(AddNumber(pnlAudioBuffer, BufferField(pnlAudioBuffer, 2, "High mark"), {100, 200, 150}, "%")),
      udABMax(AddUpDown(ieABMax)),
      lblABStatus(
          AddLabel(pnlAudioBuffer, BufferField(pnlAudioBuffer, 3, "Fill"), "0%", ValueColor, taRightJustify)),
      lblBuffers(Hidden(AddLabel(pnlAudioBuffer, {166, RowTop(3), 60, RowHeight}, "0")))
{
    AddHeading(pnlVolume, "Volume");
    AddHeading(pnlAudioBuffer, "Audio Buffer");

    const char* const notes[] = {"Sound starts when this is full.", "It pauses below this.",
                                 "It is skipped above this."};
    // Each note stands beside the field of the same row, so the notes must keep the order Length,
    // Low mark, High mark.
    for (int row = 0; row < std::ssize(notes); ++row)
        AddLabel(pnlAudioBuffer, {166, RowTop(row), 164, RowHeight}, notes[row], clSilver);
}

// The percentage and the gauge are placed from the width that the download panel has at this
// moment, each ending 12 short of its right edge. Their anchors keep that distance when the panel
// is resized, and the gauge stretches because it is anchored on the left as well.
LoggingPage::LoggingPage(TTabSheet& page)
    : pnlLogging(AddPanel(page, alLeft, LeftPanelWidth)),
      stSpeedButtonEnableLogging(AddToggle(pnlLogging, {12, RowTop(0), 76, RowHeight}, "Enable")),
      pnlDownload(AddPanel(page, alClient)),
      stSpeedButtonDownload(AddButton(pnlDownload, {12, RowTop(0), 76, RowHeight}, "Download")),
      stSpeedButtonEnableSpeedLimit(AddSwitch(pnlDownload, 100, RowTop(0), 60, "Speed limit")),
      myIntEditLogDlSpeedLimit(
          AddNumber(pnlDownload, {182, RowTop(0), 76, RowHeight}, {1, 10'000, 1}, "kB / s")),
      myUpDownLogDlSpeedLimit(AddUpDown(myIntEditLogDlSpeedLimit)),
      stSpeedButtonDeleteAfterDownload(
          AddSwitch(pnlDownload, 100, RowTop(1), 210, "Delete logs from server after download")),
      myLabel11(AddLabel(pnlDownload, {12, 88, 90, 18}, "Download Status:")),
      myLabelDlStatus(AddLabel(pnlDownload, {104, 88, 200, 18}, "Idle", ValueColor)),
      myLabelDlProgressBytes(AddLabel(pnlDownload, {12, 108, 200, 18}, "")),
      myLabelDlPercent(
          Anchored(akRight | akTop, AddLabel(pnlDownload, {pnlDownload.GetWidth() - 112, 108, 100, 18}, "",
                                             clLime, taRightJustify))),
      CGaugeDlProgress(Anchored(akLeft | akTop | akRight,
                                pnlDownload.Add<TProgressGauge>({12, 130, pnlDownload.GetWidth() - 24, 14})))
{
    AddHeading(pnlLogging, "DRM Log on Server");
    AddHeading(pnlDownload, "Log Download");
    // Both buttons start disabled, and the page has no method that enables them; that is left to
    // its user.
    stSpeedButtonEnableLogging.SetEnabled(false);
    stSpeedButtonDownload.SetEnabled(false);
    stSpeedButtonEnableSpeedLimit.SetDown(true);
    // Follows SetDown because ShowSwitch takes the colour from the state at the time of the call.
    // The second switch needs the call too, to get its unlit colour.
    ShowSwitch(stSpeedButtonEnableSpeedLimit);
    ShowSwitch(stSpeedButtonDeleteAfterDownload);
    ShowDownloadStatus(false);
}

// The labels are only greyed when no download runs, while the percentage and the gauge disappear
// altogether.
void LoggingPage::ShowDownloadStatus(bool downloading)
{
    for (TmyLabel* label : {&myLabel11, &myLabelDlStatus, &myLabelDlProgressBytes, &myLabelDlPercent})
        label->SetEnabled(downloading);
    myLabelDlPercent.SetVisible(downloading);
    CGaugeDlProgress.SetVisible(downloading);
}

void ShowSwitch(TstSpeedButton& button)
{
    // Both colours are set alike, so the button looks the same whichever of them it draws with.
    // Nothing here follows later changes, so this has to be called again after each one.
    const TColor color = button.GetDown() ? clLime : Grey(96);
    button.SetColor(color);
    button.SetColorDown(color);
}

} // namespace client
