// The life of an instance.

#include "client/window/main_form.h"

#include "forms/dialogs.h"
#include "link/plugin_support.h"
#include "platform/guard.h"
#include "platform/path.h"

namespace client {

using namespace forms;
namespace command = link::command;

namespace {

// The height is also the base for FormResize: only what exceeds it is shared out.
constexpr TSize DesignSize{480, 329};
constexpr int KeepAliveSeconds = 60;

/// The controls take their places from the form's size, so that comes before the first of them.
TForm& Styled(TForm& form)
{
    StyleForm(form, DesignSize.Width, DesignSize.Height);
    form.SetCaption(PluginName);
    return form;
}

// Turns a failed copy into an exception, so radio_ is not null after construction and can be used
// without a check.
link::RadioInfoCopy CopyOf(const link::TUlxRadioInfo& radio)
{
    link::RadioInfoCopy copy = link::CopyRadioInfo(&radio);
    if (!copy)
        throw std::bad_alloc();
    return copy;
}

} // namespace

// The unique_ptr destroys the form if opening the inbox throws. Once released, the form owns
// itself and goes away through Free. The value returned is the window handle, under which the host
// knows the instance.
intptr_t TfrmMain::Start(int32_t id, const link::TUlxRadioInfo& radio, link::TUlxHostCallback callback)
{
    std::unique_ptr<TfrmMain> form(new TfrmMain(radio, callback));
    form->inbox_.Open(id);
    // Posted and not called, so that StartUp, with its many calls to the host, runs from the
    // message loop and not inside Start.
    PostMessageA(form->GetHandle(), StartUpMessage, 0, 0);
    return form.release()->host_.instance;
}

// Members are built in the order of their declaration, not of this list. The controls come first,
// then host_ with the window handle, then connection_, which needs host_. The last is members_, so
// it is destroyed first and the closures from Bind expire before anything they use.
TfrmMain::TfrmMain(const link::TUlxRadioInfo& radio, link::TUlxHostCallback callback)
    : TForm(nullptr, {.BorderStyle = bsNone}), top(Styled(*this)), pcMain(AddPages(*this)),
      drm(pcMain.AddPage("DRM")), recorder(pcMain.AddPage("Recorder")),
      audio(pcMain.AddPage("Audio Options")), statistics(pcMain.AddPage("Statistics")),
      reLog(AddTextPane(pcMain.AddPage("Event Log"), ssVertical)), tsHelp(pcMain.AddPage("Help")),
      reHelp(AddTextPane(tsHelp, ssBoth)), about(pcMain.AddPage("About")), logging(pcMain.AddPage("Logging")),
      LogDownloadTimeoutTimer(5000, {}, false), host_{callback, reinterpret_cast<intptr_t>(GetHandle())},
      radio_(CopyOf(radio)), hostModeText_(platform::FieldText(radio_->SerialNumber)),
      inbox_(std::bind_front(&TfrmMain::Receive, this)), connection_(host_),
      spectrum_(Own<CISpectrumAnalyzer>(link::PluginPath("Shared Files")))
{
    SetUpSpectrum();
    if (const std::string help = link::PluginPath("Help\\Q5TevDRMClient-Help.rtf"); !help.empty())
        reHelp.LoadFromFile(help);
    if (const std::optional<std::string> documents = platform::DocumentsFolder())
        playlistFolder_ = logFolder_ = platform::JoinPath(*documents, "Kestrova\\Q5Tev");

    // Only a server asks its peer to prove itself.
    connection_.SetAuthenticated(true);
    connection_.SetSettingsSent(true);

    top.PaintBoxTextMessage.SetTextMessage("No text message");
    UpdateDownloadProgress();

    OnClose = Bind(&TfrmMain::FormClose);
    OnResize = Bind(&TfrmMain::FormResize);
    BindTopBand();
    BindPages();
    BindConnection();
}

// Matters for a window closed by the user, which is freed without CloseByHost. After CloseByHost,
// closed_ makes this second ShutDown return at once.
TfrmMain::~TfrmMain()
{
    platform::Guarded([this] { ShutDown(); });
}

// While a handler is on the stack the object must survive, so the wish is only noted and the last
// InUse carries it out.
void TfrmMain::Free()
{
    if (uses_ > 0)
        freeWhenUnused_ = true;
    else
        TForm::Free();
}

TfrmMain::InUse::~InUse()
{
    // With nested handlers only the outermost gets here with 0. Even then Run has yet to return
    // through the form's own code, so freeing is posted. The closure captures the form and not
    // this guard, which is about to vanish.
    if (--form_.uses_ == 0 && std::exchange(form_.freeWhenUnused_, false))
        form_.later_.Post([&form = form_] { form.Free(); });
}

void TfrmMain::WndProc(TMessage& message)
{
    switch (message.Msg)
    {
    // Run drops a message that was posted before the instance closed but arrives after it.
    case StartUpMessage:
        return Run(&TfrmMain::StartUp);
    case ConnectToMessage:
        return Run(&TfrmMain::WMConnectTo, message.LParam);
    case ReconnectMessage:
        return Run(&TfrmMain::WMReconnect);
    default:
        return TForm::WndProc(message);
    }
}

void TfrmMain::StartUp()
{
    Show();
    HandRadioToHost(link::RemoteClientText);
    // The settings come before the calls below, which send the values of the controls to the host.
    LoadSettings();
    udABSizeDirection(0);

    ieVolumeValueChange();
    SendMute();
    SendBandwidth();
    if (const int32_t squelched = host_.ReadItem(link::notification::Squelched);
        squelched != link::NotAvailable)
        ApplySquelch(squelched != 0);

    btnReloadCLick();
    ApplyPowerState();
}

// Changes only a copy, so radio_ keeps its own text. StartUp puts the client's text in the field,
// and CloseByHost puts back what the host had there.
void TfrmMain::HandRadioToHost(std::string_view modeText)
{
    const link::RadioInfoCopy radio = CopyOf(*radio_);
    platform::SetFieldText(radio->SerialNumber, modeText);
    host_.Call(command::SetRadioInfo, 0, link::RadioInfoBytes(*radio));
}

void TfrmMain::CloseByHost()
{
    // The host may ask again during one of the calls below; the second request must not repeat
    // them.
    if (std::exchange(closedByHost_, true))
        return;
    {
        // Keeps the form alive through the calls below. ShutDown comes last because it empties
        // host_, which the commands before it still need.
        const InUse use(*this);
        host_.Call(command::SelectAudioPoint, link::NoAudioPoint);
        inbox_.Close();
        HandRadioToHost(hostModeText_);
        Close();
        link::CallWithName(host_, command::InstanceEnded, PluginName);
        ShutDown();
    }

    // Releasing also ends a dialog that a handler further up the stack is waiting for.
    if (uses_ > 0)
        Release();
    else
        Free();
}

void TfrmMain::FormClose(TCloseAction& action)
{
    SaveSettings();
    if (!std::exchange(closeNotified_, true))
        link::CallWithName(host_, command::WindowClosed, PluginName);
    // When the host closes the instance, CloseByHost decides how the form is freed, so the close
    // action must not free it too.
    if (!closedByHost_)
        action = caFree;
}

/// Lets go of everything outside, even if the memory has to stay a little longer.
void TfrmMain::ShutDown()
{
    // Set before the steps below, so events they cause no longer reach handlers through Run.
    // btnStopClick is called directly and still works.
    if (std::exchange(closed_, true))
        return;
    inbox_.Close();
    download_.End();
    btnStopClick();
    waveOut_.Close();
    connection_.Disconnect();
    host_ = {};
}

// A client height of 429 is 100 above the design, so the top band grows by 50. A smaller window
// leaves the band at its own height.
void TfrmMain::FormResize()
{
    // The spectrum and the pages share what the host gives beyond the least.
    top.band.SetHeight(TopBand::Height + std::max(GetClientHeight() - DesignSize.Height, 0) / 2);
}

void TfrmMain::TraficTimerTimer()
{
    controls::dark::ShowTraffic(statistics.grIncoming, statistics.lblIn, connection_.GetReceiveRate(true));
    controls::dark::ShowTraffic(statistics.grOutgoing, statistics.lblOut, connection_.GetSendRate(true));

    // The countdown starts at 10, so the first check comes on the tenth tick and later ones every
    // 60 ticks. The format is requested again only while the decoder is not ready.
    if (--keepAliveCountdown_ > 0)
        return;
    keepAliveCountdown_ = KeepAliveSeconds;
    if (!connection_.IsDecoderReady())
        connection_.RequestStreamingFormat();
}

void TfrmMain::ieVolumeKeyDown(WORD& key, TShiftState)
{
    if (key == VK_RETURN || key == VK_ESCAPE)
        pcMain.SetFocus();
}

void TfrmMain::Log(std::string_view line)
{
    reLog.AddLine(line);
    reLog.ScrollToEnd();
}

/// False also when the instance was closed while the question was open.
bool TfrmMain::Confirm(const std::string& question, const std::string& caption, UINT icon)
{
    // closed_ is read after the dialog has returned. That is possible because the calling handler
    // holds an InUse, which keeps the object in memory.
    return ShowMessageBox(this, question, caption, icon | MB_YESNO) == IDYES && !closed_;
}

void TfrmMain::ShowMessage(const std::string& text)
{
    ShowMessageBox(this, text, "Error", MB_OK | MB_ICONERROR);
}

} // namespace client
