#pragma once

#include "client/address_list.h"
#include "client/audio/live_buffer.h"
#include "client/audio/wave_out.h"
#include "client/recording/log_download.h"
#include "client/recording/player.h"
#include "client/recording/recorder.h"
#include "client/window/drm_page.h"
#include "client/window/host_inbox.h"
#include "client/window/pages.h"
#include "client/window/spectrum_analyzer.h"
#include "client/window/top_band.h"
#include "link/protocol_connection.h"
#include "link/radio_info.h"

#include <list>

namespace client {

constexpr std::string_view PluginName = "Q5 DRM Tev Client Demodulator";

/// One instance of the plug-in: its window, and the glue between the host, the connection and the controls.
/// It belongs to the thread that started it.
///
/// The host may close the instance inside any call to it, and during any wait or dialog. So every event comes
/// in through `Run`, which keeps the object alive until the handler returns. A closed instance makes no more
/// host calls and runs no more handlers.
class TfrmMain : public forms::TForm
{
public:
    /// Creates an instance, which frees itself when it is closed, and returns its instance value.
    static intptr_t Start(int32_t id, const link::TUlxRadioInfo& radio, link::TUlxHostCallback callback);

    /// Any thread.
    static void Notify(int32_t id, int32_t code, int32_t value, int32_t size, void* data);

    ~TfrmMain() override;
    void Free() override;

    TopBand top;
    controls::TpdPageControl& pcMain;
    DrmPage drm;
    RecorderPage recorder;
    AudioPage audio;
    StatisticsPage statistics;
    forms::TRichEdit& reLog;
    forms::TTabSheet& tsHelp;
    forms::TRichEdit& reHelp;
    AboutPage about;
    LoggingPage logging;
    forms::TTimer TraficTimer;
    forms::TTimer LogDownloadTimeoutTimer;

protected:
    void WndProc(forms::TMessage& message) override;

private:
    enum PostedMessage : UINT
    {
        StartUpMessage = WM_USER,
        ConnectToMessage, ///< LParam: one of `namedServers_`.
        ReconnectMessage,
    };

    struct Notification
    {
        int32_t code;
        int32_t value;
        platform::ByteSpan data;
    };
    using NotificationHandler = void (TfrmMain::*)(const Notification&);

    /// Held while a handler runs.
    class InUse
    {
    public:
        explicit InUse(TfrmMain& form) : form_(form) { ++form_.uses_; }
        InUse(const InUse&) = delete;
        InUse& operator=(const InUse&) = delete;
        ~InUse();

    private:
        TfrmMain& form_;
    };

    template <class Result, class... Parameters>
    Result Run(Result (TfrmMain::*handler)(Parameters...), std::type_identity_t<Parameters>... arguments)
    {
        if (closed_)
            return Result();
        const InUse use(*this);
        return (this->*handler)(arguments...);
    }

    /// A handler for an event. The controls outlive the form's own members, and may fire as they go.
    template <class Result, class... Parameters>
    auto Bind(Result (TfrmMain::*handler)(Parameters...))
    {
        return [this, handler, members = members_.Watch()](Parameters... arguments) {
            return members.expired() ? Result() : Run(handler, arguments...);
        };
    }

    // main_form.cpp
    TfrmMain(const link::TUlxRadioInfo& radio, link::TUlxHostCallback callback);
    void StartUp();
    void HandRadioToHost(std::string_view modeText);
    void CloseByHost();
    void FormClose(forms::TCloseAction& action);
    void ShutDown();
    void FormResize();
    void TraficTimerTimer();
    void ieVolumeKeyDown(WORD& key, forms::TShiftState);
    void Log(std::string_view line);
    bool Confirm(const std::string& question, const std::string& caption, UINT icon);
    void ShowMessage(const std::string& text);

    // main_events.cpp
    void BindTopBand();
    void BindPages();
    void BindConnection();

    // main_settings.cpp
    void LoadSettings();
    void SaveSettings();

    // main_notifications.cpp
    static NotificationHandler HandlerOf(int32_t code);
    void Receive(int32_t code, int32_t value, platform::ByteSpan data);
    void Forward(const Notification& notification);
    void PowerChanged(const Notification& notification);
    void FrequencyChanged(const Notification& notification);
    void ModeChanged(const Notification& notification);
    void SignalLevelChanged(const Notification& notification);
    void SquelchChanged(const Notification& notification);
    void MuteChanged(const Notification& notification);
    void RecordingRequested(const Notification& notification);
    void RadioChanged(const Notification& notification);
    void ServerNamed(const Notification& notification);
    void ApplyPowerState();
    void ApplySquelch(bool squelched);

    // main_spectrum.cpp
    void SetUpSpectrum();
    void SpectrumDataReceived(int32_t value, platform::ByteView bins);
    void IFShiftDragged(int32_t shift);
    void IFBandwidthDragged(int32_t bandwidth);
    void SetBandwidthStep(int64_t step);
    int32_t Bandwidth() const;
    void SendBandwidth();
    void udRBWDirection(int step);
    void BandwidthChanged(const Notification& notification);
    void ScannerRequested(const Notification& notification);
    void UpdateVideoFilter();
    void ieVBWValueChange();

    // main_address_book.cpp
    void UpdateAddressEdits();
    int FindAddress();
    void RememberAddress();
    void edtIPChange();
    void edtIPDescriptionChange();
    void udIPDirection(int step);
    void edtIPKeyDown(WORD& key, forms::TShiftState);

    // main_connection.cpp
    void btnConnectClick();
    void Connect();
    void WMConnectTo(LPARAM server);
    void WMReconnect();
    void SocketStateChange();
    void SocketError();
    void SocketDataAvailable(int error);
    void SessionConnected(int error);
    void AskForPassword();
    void FetchSpectrumDescription();
    void MirrorSettings();
    void SessionDisconnected();
    void ServerMessage(const std::string& text, int32_t code);
    int32_t DemodulatorMessage(platform::ByteView message);
    void pdPageControlDRMStatusChange();

    // main_live_audio.cpp
    void ieVolumeValueChange();
    void SendMute();
    void btnMuteClick();
    void udABSizeDirection(int step);
    void BufferMarksChanged();
    void AudioFormatChanged();
    bool OpenWaveOut(const link::WaveFormat& pcm);
    void OpenLiveOutput();
    void LiveAudioReceived(platform::ByteView pcm);
    void WaveOutDataOutEvent(int32_t bytes);
    void UpdateBufferStatus();

    // main_recorder.cpp
    void btnRecordClick();
    bool StartRecording(link::TRecordRequest request);
    std::optional<std::string> ChooseRecordingPath(const link::TRecordRequest& request);
    void RecordReceiverState();
    void RecordAudioReceived(platform::ByteView block);
    void StopRecording(bool intact);
    void btnPauseClick();
    void btnStopClick();
    void UpdateRecorderButtons();

    // main_playback.cpp
    void btnPlayClick();
    bool OpenPlayback(const std::string& path);
    void PlayNextBlocks(int count);
    void StopPlayback();
    void sbFilePositionPositionChange();
    void UpdatePositionLabel();
    void UpdateFileSizeLabel();

    // main_playlist.cpp
    std::optional<std::string> SelectedFile() const;
    void SelectFile(int index);
    void FileListChange();
    void btnReloadCLick();
    void btnChangeDirClick();
    void btnPrevFileClick();
    void btnNextFileClick();
    void btnDeleteFileClick();
    void btnFileInfoClick();

    // main_log_download.cpp
    void stSpeedButtonEnableLoggingClick();
    void stSpeedButtonDownloadClick();
    void stSpeedButtonEnableSpeedLimitClick();
    void stSpeedButtonDeleteAfterDownloadClick();
    void myIntEditLogDlSpeedLimitValueChange();
    void SendSpeedLimit(bool wait);
    int32_t LogMessage(int32_t code, int32_t value, platform::ByteView data);
    bool DownloadAnnounced(platform::ByteView header);
    void ChunkReceived(platform::ByteView chunk);
    void CompleteDownload();
    void LogDownloadTimeoutTimerTimer();
    void EndDownload(std::string_view status);
    void UpdateDownloadProgress();

    // The instance.
    link::Host host_;
    link::RadioInfoCopy radio_;
    const std::string hostModeText_; ///< What the host called its receiver before we renamed it.
    std::string settingsKey_;        ///< Empty until the settings have been loaded.
    HostInbox inbox_;
    platform::WindowThread later_;
    int uses_ = 0;
    bool closeNotified_ = false;
    bool closedByHost_ = false;
    bool closed_ = false;
    bool freeWhenUnused_ = false;

    // The server.
    link::CQ5SocketLite connection_;
    CAddressList addressBook_;
    std::list<link::TServerAddress> namedServers_; ///< By the host, and not yet connected to.
    std::string password_;
    int keepAliveCountdown_ = 10; ///< In seconds.
    bool fillingAddress_ = false;

    // The receiver.
    CISpectrumAnalyzer& spectrum_;
    bool ownBandwidthChange_ = false;
    bool squelched_ = false;

    // Sound.
    TWaveOut waveOut_;
    LiveBuffer liveBuffer_;
    Recorder recorder_;
    Player player_;
    std::string playlistFolder_;
    int32_t levelAtRecordingStart_ = 0;
    int64_t barPosition_ = 0; ///< Where the position bar was last seen.
    bool playing_ = false;
    bool settingPosition_ = false;
    bool seeking_ = false;

    // The server's log.
    LogDownload download_;
    std::string logFolder_;

    platform::Lifetime members_;
};

} // namespace client
