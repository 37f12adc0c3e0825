#pragma once

#include "controls/panel.h"
#include "controls/speed_button.h"
#include "controls/traffic_graph.h"
#include "forms/page_control.h"
#include "forms/rich_edit.h"
#include "forms/tray_icon.h"
#include "link/radio_info.h"
#include "server/audio/audio_path.h"
#include "server/audio/drm_status_cache.h"
#include "server/logs/event_log.h"
#include "server/logs/log_transfer.h"
#include "server/logs/logging_timer.h"
#include "server/logs/repeat_limit.h"
#include "server/logs/signal_logger.h"
#include "server/services/connection_switch.h"
#include "server/services/services.h"
#include "server/window/instance_list.h"
#include "server/window/settings.h"

namespace server {

constexpr std::string_view PluginName = "Q5 Tev Server";

/// One instance of the server: its window, and all that serves the receiver to a client. It belongs to the
/// thread that made it; what other threads may call says so. Made with `new`, it frees itself when closed.
class TfrmMain final : public forms::TForm
{
public:
    /// Loads the receiver's settings and starts to listen, without calling the host.
    TfrmMain(link::RadioInfoCopy radio, link::TUlxHostCallback callback,
             std::string_view standardDemodulator);
    ~TfrmMain() override;

    /// Lists the instance under the host's id and shows it. The start-up finishes from the message loop.
    void Open(int32_t id);

    /// Hands a notification to the instance with this id, if there is one. Any thread.
    static void NotifyInstance(int32_t id, int32_t code, int32_t value, int32_t size, void* data);

    void Free() override;

    // The controls, which `BuildLayout` makes and the form owns.
    forms::TControl* lblSN;
    forms::TControl* lblFrequency;
    forms::TControl* lblMode;
    forms::TControl* lblSamplingFormat;
    forms::TControl* lblStreamingFormat;
    forms::TControl* lblLocalHost;
    forms::TPageControl* pcMain;
    forms::TRichEdit* reLog;

    forms::TTabSheet* tsStatistics;
    controls::TstPanel* pnlIncoming;
    controls::TstPanel* pnlOutgoing;
    controls::TpdXYGraph* grIncoming;
    controls::TpdXYGraph* grOutgoing;
    forms::TControl* lblInTitle;
    forms::TControl* lblIn;
    forms::TControl* lblOutTitle;
    forms::TControl* lblOut;

    controls::TstSpeedButton* btnSetupTevLog;
    controls::TstPanel* pnlTevLogInfo;
    forms::TControl* lblTevLoggingStatus;
    controls::TstPanel* stPanelLoggingInfo;
    forms::TControl* myLabelLoggingInterval;
    controls::TstPanel* pnlDRMLogging;
    forms::TControl* lblDRMLoggingStatus;

    forms::TMenuItem* miHideApplication;
    forms::TTrayIcon TrayIcon{*this};
    forms::TTimer TraficTimer{1000, [this] { TraficTimerTimer(); }};
    forms::TTimer RxStatusTimer{500, [this] { UpdateReceiverStatus(); }};

private:
    using Client = link::CQ5SocketLite;

    static constexpr UINT StartupMessage = WM_APP;
    static constexpr UINT LogSentMessage = WM_APP + 1;
    static constexpr UINT HostClosesMessage = WM_APP + 0x100;

    /// What the DRM demodulator has last said of its own log.
    struct DrmLogReport
    {
        std::optional<bool> running; ///< Empty until it has said anything.
        std::string file;
    };

    /// Held around a call that may dispatch messages or notify the plug-in: `Free` waits until it is over.
    class CallingOut
    {
    public:
        explicit CallingOut(TfrmMain& window) : window_(window) { ++window_.callsOut_; }
        CallingOut(const CallingOut&) = delete;
        ~CallingOut();

    private:
        TfrmMain& window_;
    };

    // main_window.cpp: birth, messages and closing
    void CreateServices();
    void WndProc(forms::TMessage& message) override;
    void WMStartup();
    void FormClose(forms::TCloseAction& action);
    void CloseForHost();
    void OnWindowThread(std::function<void()> call);
    static int32_t __stdcall CallHost(intptr_t instance, int32_t code, int32_t value, int32_t size,
                                      void* data);

    // layout.cpp
    void BuildLayout();
    void BuildReceiverPanel();
    void BuildEventLogPage();
    void BuildStatisticsPage();
    void BuildLoggingPage();
    void tsStatisticsResize();

    // menus.cpp
    void BuildMenus();
    void miAudioStreamingClick();
    void miEnableAudioStreamingClick(bool checked);
    void miNetworkInterfaceClick();
    void miSetPasswordClick();
    void miLockReceiverSettingsClick(bool checked);
    void miAutoDisconnectClick();
    void EventLog1Click();
    void miServerHelpClick();
    void miAboutClick();
    void btnSetupTevLogClick();

    // options.cpp: putting the settings into effect
    void LoadSettings();
    void SaveSettings();
    void ApplyStreamingEnabled();
    void ApplyAccess();
    void ApplyEventLogOptions();
    void ApplyViewOptions();
    void ApplyHideApplication();
    void SetAutoDisconnect();

    // status.cpp
    std::string SerialNumber() const;
    void UpdateSerial();
    void UpdateReceiverStatus();
    void UpdateFormatLabels();
    void TraficTimerTimer();

    // clients.cpp
    bool StartListening();
    void BindTo(std::string address, int32_t port);
    void ServerSocketChangeState(platform::SocketState state);
    void SessionAvailable();
    void ClientStatusChanged(const CBaseServerObject& service, Client& client, ClientChange change);
    void ClientAdded(const CBaseServerObject& service, Client& client);
    void ClientRemoved();
    void ClientReady(Client& client);
    void PushSettings(Client& client);
    void WMCommandLocked(WPARAM connection, int32_t code);
    void EnforceTimeLimits();
    void ForEachClient(const std::function<void(Client&)>& visit) const;
    std::array<ReceiverService*, 2> Services() const { return {standardService_, drmService_}; }

    // notifications.cpp: any thread
    void Notify(int32_t code, int32_t value, int32_t size, void* data);
    void FrequencyChanged(int32_t value, platform::ByteView data);
    void ForwardToStandardClients(int32_t code, int32_t value, platform::ByteView data = {});
    void RadioInfoChanged(int32_t size, const void* data);
    void ListenOn(platform::ByteView data);

    // streams.cpp: any thread
    AudioMode DemodulatorKind(std::string_view name) const;
    ReceiverService& ServiceOf(AudioMode mode) const;
    void DetectDemodulators();
    void DemodulatorStarted(std::string_view name);
    void DemodulatorStopped(int32_t value, std::string_view name);
    void EnterAudioMode(AudioMode mode);
    void SetStreamingFormat(const link::WaveFormat& format);
    void AudioData(int32_t value, platform::ByteView block);
    void SpectrumData(int32_t value, platform::ByteView bins);
    void WMAudioError(WPARAM kind);
    void WMSpectrumDropped();

    // drm.cpp: any thread
    void DemodMessage(platform::ByteView block);
    void SendDrmInfoChanges(const link::DrmStatus& status);
    void SendDrmInfoAll(Client& client);
    void SetDrmLogging(bool on);
    void QueryDrmLogging();
    void DrmLoggingState(platform::ByteView payload);
    DrmLogReport GetDrmLog() const;
    std::string FindDrmLogFile();

    // signal_logging.cpp
    void OpenLog();
    void SetLogging(bool on, Client* client);
    void StartLogging(Client* client);
    void StopLogging();
    void NoteLogging(bool on);
    void SetLoggingInterval(int32_t seconds);
    void LogTick();
    void WarnOfLogger(std::string text, LogError error);

    // log_commands.cpp
    int32_t ClientLogCommand(Client& client, int32_t code, int32_t value, platform::ByteView data);
    void SwitchLog(Client& client, bool on, int32_t interval);
    void DownloadLog(Client& client, platform::ByteView request);
    void DeleteLog(Client& client, platform::ByteView request);
    void SendLoggingState(Client& client);
    void SendLogRecords(Client& client, link::LogRange range);
    void SendDrmLog(Client& client, link::DrmLogResume request);
    void DeleteDrmLog(Client& client);
    bool AnnounceDownload(Client& client, platform::ByteView header);
    void AbandonDownload(Client& client, const std::string& reason);
    void WMLogSent();

    const link::TUlxHostCallback hostCallback_;
    const link::Host host_; ///< Leads to `hostCallback_` through `CallHost`.
    const std::string standardDemodulator_;
    const HWND window_ = GetHandle();
    platform::WindowThread thread_;
    std::optional<InstanceListing> listing_;
    int callsOut_ = 0;
    bool freeWanted_ = false;
    bool closedByHost_ = false;
    bool closeNotified_ = false;

    link::RadioInfoCopy radio_;
    Settings settings_;
    std::optional<CLoger> log_;
    platform::TWSocket listener_;
    std::optional<CClientSocketSwitch> switch_;
    ReceiverService* standardService_ = nullptr; ///< The switch owns both.
    ReceiverService* drmService_ = nullptr;

    // What the host has last said, on whichever thread.
    std::atomic<int32_t> frequency_ = 0;
    std::atomic<float> level_ = 0;
    std::atomic<uint8_t> logFlag_ = 0;
    std::atomic<int32_t> receiverMode_ = 1;
    std::atomic<bool> forwardNextBandwidth_ = false;
    std::atomic<size_t> rbwFactor_ = 1;

    AudioPath audio_;
    RepeatLimit audioDropLines_;
    RepeatLimit spectrumDropLines_;
    platform::CriticalSection formatLock_; ///< Keeps a change of format whole. Taken before any other lock.
    std::atomic<bool> formatLabelsShown_ = false;

    // Guarded by the DRM service's lock.
    DrmStatusCache drmStatus_;
    DrmLogReport drmLog_;

    std::atomic<bool> drmLoggingWanted_ = false;
    CtbTevLogger logger_;
    RepeatLimit logOpenWarnings_;
    LoggingTimer loggingTimer_{[this] { LogTick(); }};
    bool logging_ = false;

    std::atomic<int32_t> downloadSpeedLimit_ = 0;
    std::optional<TLogTransfer> download_;
};

} // namespace server
