/*
 * Brings an instance up, routes its window messages and takes it down again. The constructor
 * builds the controls, the log and the services; Open lists the window and posts a message, from
 * which WMStartup finishes the work that needs the host. A close by the user and one by the host
 * both pass through FormClose, but differ in who frees the window. Deletion waits until callsOut_
 * is zero, which is why CallHost counts the calls made on the window's own thread.
 */
#include "server/window/main_window.h"

#include "link/plugin_support.h"
#include "link/posted_messages.h"
#include "platform/guard.h"

namespace server {

namespace command = link::command;

// host_ carries this window's address as the instance, which CallHost turns back into the window.
// Without a callback it is given a null function instead.
TfrmMain::TfrmMain(link::RadioInfoCopy radio, link::TUlxHostCallback callback,
                   std::string_view standardDemodulator)
    : hostCallback_(callback), host_{callback ? CallHost : nullptr, reinterpret_cast<intptr_t>(this)},
      standardDemodulator_(standardDemodulator), radio_(std::move(radio))
{
    BuildLayout();
    // The log writes into reLog, so BuildLayout has to come first.
    log_.emplace(*reLog);
    CreateServices();
    LoadSettings();
    BuildMenus();
    OnClose = [this](forms::TCloseAction& action) { FormClose(action); };

    ApplyStreamingEnabled();
    StartListening();
    UpdateFormatLabels();
    UpdateSerial();
    ApplyEventLogOptions();
    SetAutoDisconnect();
}

void TfrmMain::CreateServices()
{
    listener_.OnChangeState = [this](platform::SocketState state) { ServerSocketChangeState(state); };
    listener_.OnSessionAvailable = [this](int) { SessionAvailable(); };

    switch_.emplace();
    switch_->FOnClientChange = [this](CBaseServerObject&, link::CBaseServerSocket& pending,
                                      ClientChange change) {
        if (change == ClientChange::Added)
            log_->Log("Connection attempt by " + pending.GetPeerText());
    };
    // The switch owns the services, so these plain pointers hold only until the destructor resets
    // it.
    standardService_ = &switch_->AddService(std::make_unique<CQ5ServerLite>(host_, standardDemodulator_));
    drmService_ = &switch_->AddService(std::make_unique<CQ5ServerDRM>(host_));

    for (ReceiverService* service : Services())
    {
        service->SetWindowHandle(window_);
        service->FOnClientChange = [this](CBaseServerObject& sender, link::CBaseServerSocket& client,
                                          ClientChange change) {
            ClientStatusChanged(sender, static_cast<Client&>(client), change);
        };
        service->FOnAuthenticated = std::bind_front(&TfrmMain::ClientReady, this);
        service->FOnRemoteCall = std::bind_front(&TfrmMain::ClientLogCommand, this);
    }
}

TfrmMain::~TfrmMain()
{
    // The steps below still call out, and nothing that comes back may close or free the window again.
    ++callsOut_;
    // The raised count makes Free merely note the wish, and this flag makes CloseForHost return at
    // once.
    closedByHost_ = true;
    listing_.reset();
    TraficTimer.SetEnabled(false);
    RxStatusTimer.SetEnabled(false);

    platform::Guarded([this] {
        SaveSettings();
        StopLogging();
    });
    // The download's callbacks refer to a client, so it ends before the switch and its services
    // are destroyed.
    download_.reset();
    platform::Guarded([this] { listener_.Close(); });
    switch_.reset();
}

void TfrmMain::Open(int32_t id)
{
    // Listed before it is shown, so that notifications sent meanwhile already find the window.
    listing_.emplace(id, *this);
    Restore();
    PostMessageA(window_, StartupMessage, 0, 0);
}

void TfrmMain::NotifyInstance(int32_t id, int32_t code, int32_t value, int32_t size, void* data)
{
    std::shared_ptr<TfrmMain> instance = FindInstance(id);
    if (!instance)
        return;
    if (code != link::notification::CloseInstance)
        return instance->Notify(code, value, size, data);

    // The host may unload the plug-in when this returns, so it waits.
    const HWND window = std::exchange(instance, nullptr)->window_;
    // The shared pointer was let go above because the window's thread waits for it when the
    // listing is destroyed, while this thread waits for the window. Holding it here would leave
    // each waiting for the other.
    platform::SendOrPost(window, HostClosesMessage, link::CloseLimit);
}

void TfrmMain::WndProc(forms::TMessage& message)
{
    switch (message.Msg)
    {
    case StartupMessage:
        return WMStartup();
    case LogSentMessage:
        return WMLogSent();
    case link::posted::CommandLocked:
        return WMCommandLocked(message.WParam, static_cast<int32_t>(message.LParam));
    case link::posted::AudioError:
        return WMAudioError(message.WParam);
    case link::posted::SpectrumDropped:
        return WMSpectrumDropped();
    case HostClosesMessage:
        return CloseForHost();
    default:
        return TForm::WndProc(message);
    }
}

void TfrmMain::WMStartup()
{
    // It would hide the host's window again, with nobody left to bring it back.
    if (closeNotified_)
        return;

    ApplyHideApplication();
    ApplyViewOptions();
    host_.Call(command::SelectAudioPoint, link::AudioPoint);
    if (host_.ReadItem(link::notification::Item3073) != 0)
        logFlag_ = 1;
    UpdateReceiverStatus();
    // The mode may have been set before this message ran, and then there is nothing to detect.
    if (audio_.GetMode() == AudioMode::None)
        DetectDemodulators();
    SetLogging(settings_.logging, nullptr);
}

void TfrmMain::FormClose(forms::TCloseAction& action)
{
    host_.Call(command::ShowHostWindow, true);
    if (std::exchange(closeNotified_, true))
        return;

    link::CallWithName(host_, command::WindowClosed, PluginName);
    // When the host closes the instance, CloseForHost still has work to do after Close and frees
    // the window itself.
    if (!closedByHost_)
        action = forms::caFree;
}

void TfrmMain::CloseForHost()
{
    if (std::exchange(closedByHost_, true))
        return;

    host_.Call(command::SelectAudioPoint, link::NoAudioPoint);
    // Withdrawn before closing, so that no new notification takes hold of the window. FormClose
    // then runs within Close and leaves the window alive, because closedByHost_ is already set.
    listing_->Withdraw();
    Close();
    link::CallWithName(host_, command::InstanceEnded, PluginName);
    Free();
}

void TfrmMain::Free()
{
    if (callsOut_ > 0)
        freeWanted_ = true;
    else
        delete this;
}

TfrmMain::CallingOut::~CallingOut()
{
    // Calls may nest: at a count of 2 the inner one leaves 1 and the wish stays noted, and the
    // outer one reaches 0 and takes it. The deletion is posted, because the code around this
    // object may still use the window.
    if (--window_.callsOut_ == 0 && std::exchange(window_.freeWanted_, false))
        window_.thread_.Post([&window = window_] { window.Free(); });
}

// The host may close the instance from inside any call, while a service or a handler is still at work.
int32_t __stdcall TfrmMain::CallHost(intptr_t instance, int32_t code, int32_t value, int32_t size, void* data)
{
    auto& window = *reinterpret_cast<TfrmMain*>(instance);
    std::optional<CallingOut> calling;
    // callsOut_ is a plain int, so only the window's own thread may change it; calls from other
    // threads pass uncounted.
    if (window.thread_.IsCurrent())
        calling.emplace(window);
    return window.hostCallback_(instance, code, value, size, data);
}

void TfrmMain::OnWindowThread(std::function<void()> call)
{
    // From another thread the call runs later, when the caller may have returned, so it must hold
    // copies of the locals it needs.
    if (thread_.IsCurrent())
        call();
    else
        thread_.Post(std::move(call));
}

} // namespace server
