// The spectrum, its resolution bandwidth and the host's scanner.

#include "client/window/main_form.h"
#include "platform/text.h"

namespace client {
namespace {

namespace command = link::command;

// The position in this table is the step kept in udRBW.Tag. The host is sent the whole number of
// hertz, so 93.75 goes out as 94, while the text is for display.
constexpr struct
{
    int32_t hertz;
    const char* text;
} BandwidthSteps[] = {
    {94, "93.75 Hz"}, {188, "187.5 Hz"}, {375, "375 Hz"}, {750, "750 Hz"}, {1500, "1.5 kHz"}};

constexpr int LastBandwidthStep = std::ssize(BandwidthSteps) - 1;

} // namespace

void TfrmMain::SetUpSpectrum()
{
    // Bandwidth indexes the table with Tag unchecked, so Tag needs a valid position from the
    // start.
    top.udRBW.Tag = LastBandwidthStep;
    spectrum_.SetAlign(forms::alClient);
    spectrum_.SetParent(&top.pnlSpectrum);
    spectrum_.SetVisSource(1);
    spectrum_.SetVisRange(20'000);
    spectrum_.SetMaxIFShift(7500);
    spectrum_.SetMaxIFBandwidth(12'000);
    spectrum_.SetIFShiftMode(3);
}

void TfrmMain::SpectrumDataReceived(int32_t value, platform::ByteView bins)
{
    spectrum_.Display(bins);
    top.lbldwParam.SetCaption(platform::Format("0x%08X", static_cast<unsigned>(value)));
    top.lblcbData.SetCaption(std::to_string(bins.size()));
}

void TfrmMain::IFShiftDragged(int32_t shift)
{
    host_.Call(command::SetIFShift, shift);
}

void TfrmMain::IFBandwidthDragged(int32_t bandwidth)
{
    host_.Call(command::SetIFBandwidth, bandwidth);
}

void TfrmMain::SetBandwidthStep(int64_t step)
{
    // Limited while still 64 bits wide, so that a huge number is not cut down to a plausible one
    // by the cast. A step of -1 becomes 0 and 7 becomes 4.
    top.udRBW.Tag = static_cast<int>(std::clamp<int64_t>(step, 0, LastBandwidthStep));
    top.aeRBW.SetText(BandwidthSteps[top.udRBW.Tag].text);
}

int32_t TfrmMain::Bandwidth() const
{
    return BandwidthSteps[top.udRBW.Tag].hertz;
}

void TfrmMain::SendBandwidth()
{
    host_.Call(command::SetSpectrum, Bandwidth());
}

void TfrmMain::udRBWDirection(int step)
{
    SetBandwidthStep(int64_t{top.udRBW.Tag} + step);

    // The host reports the change back, perhaps from another thread, and that report goes to the server.
    const platform::ScopedValue own(ownBandwidthChange_, true);
    SendBandwidth();
    // Has to run before own goes out of scope, so that a report handled here still finds the flag
    // set and is forwarded.
    inbox_.CatchUp();
}

// Forwards a change that was made here, or that comes while the bandwidth field is disabled. Any
// other change is countered with the step selected here: a report of 750 while 1500 is selected
// sends 1500 again. An equal value sends nothing, which keeps the exchange from going on.
void TfrmMain::BandwidthChanged(const Notification& notification)
{
    if (ownBandwidthChange_ || !top.aeRBW.GetEnabled())
        Forward(notification);
    else if (notification.value != Bandwidth())
        SendBandwidth();
}

void TfrmMain::ScannerRequested(const Notification& notification)
{
    OutputDebugStringA("PNR_SCANNER Start");
    connection_.SetScannerBusy(true);

    // A value of 0 disables the bandwidth controls, and BandwidthChanged then forwards whatever
    // the host reports.
    const bool ownBandwidth = notification.value != 0;
    if (ownBandwidth)
        SendBandwidth();
    top.aeRBW.SetEnabled(ownBandwidth);
    top.udRBW.SetEnabled(ownBandwidth);
    connection_.RequestRemote(true, notification.code, notification.value, notification.data);

    connection_.SetScannerBusy(false);
    OutputDebugStringA("PNR_SCANNER End");
}

void TfrmMain::UpdateVideoFilter()
{
    top.ieVBW.SetEnabled(top.btnVideoFilter.GetDown());
    top.udVBW.SetEnabled(top.btnVideoFilter.GetDown());
    // The number has not changed, but the spectrum has to be told that the filter went on or off.
    ieVBWValueChange();
}

void TfrmMain::ieVBWValueChange()
{
    spectrum_.SetVisVideoFilter(top.btnVideoFilter.GetDown(), top.ieVBW.GetValue());
}

} // namespace client
