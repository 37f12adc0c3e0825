// Which event runs which handler.

#include "client/window/main_form.h"

namespace client {
namespace {

/// A bar that is dragged moves this many times as fast as the arrows.
constexpr int32_t DragFactor = 10;

/// For the events of the connection, which name it first. There is only one.
template <class Handler>
auto WithoutSender(Handler handler)
{
    // The closure drops the sender and passes the remaining arguments on. It also returns the
    // handler's result, which OnDemodMessage and OnRemoteCall need, since their handlers answer
    // with an int32_t.
    return [handler](link::CBaseServerSocket&, const auto&... arguments) { return handler(arguments...); };
}

} // namespace

// Runs once from the constructor, when the controls exist. A handler wrapped by Bind does nothing
// once the instance is closed or its members are being destroyed, so a late event from a control
// is harmless to it.
void TfrmMain::BindTopBand()
{
    top.btnConnect.OnClick = Bind(&TfrmMain::btnConnectClick);
    top.edtIP.OnChange = top.edtPort.OnValueChange = Bind(&TfrmMain::edtIPChange);
    top.edtIP.OnKeyDown = Bind(&TfrmMain::edtIPKeyDown);
    top.edtIPDescription.OnChange = Bind(&TfrmMain::edtIPDescriptionChange);
    top.udIP.OnDirection = Bind(&TfrmMain::udIPDirection);
    // These edits share their key handler with the volume and the file name: Enter or Escape hands
    // the focus to the pages.
    top.edtPort.OnKeyDown = top.aeRBW.OnKeyDown = Bind(&TfrmMain::ieVolumeKeyDown);

    spectrum_.OnIFShift = Bind(&TfrmMain::IFShiftDragged);
    spectrum_.OnIFBandwidth = Bind(&TfrmMain::IFBandwidthDragged);
    top.udRBW.OnDirection = Bind(&TfrmMain::udRBWDirection);
    top.btnVideoFilter.OnClick = Bind(&TfrmMain::UpdateVideoFilter);
    top.ieVBW.OnValueChange = Bind(&TfrmMain::ieVBWValueChange);

    controls::TmyUpDown& udVBW = top.udVBW;
    // Both closures keep the step as it was at binding time, so repeated drags do not multiply it:
    // a step of 5 becomes 50 while dragging and 5 again afterwards, never 500. A step set
    // elsewhere later would be lost at the next drag. The captured reference stands for the
    // control itself and not for the local name, so it stays valid after this method returns.
    udVBW.OnMiddleStart = [&udVBW, step = udVBW.GetStep()] { udVBW.SetStep(step * DragFactor); };
    udVBW.OnMiddleEnd = [&udVBW, step = udVBW.GetStep()] { udVBW.SetStep(step); };
}

void TfrmMain::BindPages()
{
    drm.pdPageControlDRMStatus.OnChange = Bind(&TfrmMain::pdPageControlDRMStatusChange);

    recorder.btnRecord.OnClick = Bind(&TfrmMain::btnRecordClick);
    recorder.btnPause.OnClick = Bind(&TfrmMain::btnPauseClick);
    recorder.btnStop.OnClick = Bind(&TfrmMain::btnStopClick);
    recorder.btnPlay.OnClick = recorder.FileList.OnDblClick = Bind(&TfrmMain::btnPlayClick);
    recorder.sbFilePosition.OnPositionChange = Bind(&TfrmMain::sbFilePositionPositionChange);
    recorder.FileList.OnClick = Bind(&TfrmMain::FileListChange);
    recorder.btnPrevFile.OnClick = Bind(&TfrmMain::btnPrevFileClick);
    recorder.btnNextFile.OnClick = Bind(&TfrmMain::btnNextFileClick);
    recorder.btnReload.OnClick = Bind(&TfrmMain::btnReloadCLick);
    recorder.btnChangeDir.OnClick = Bind(&TfrmMain::btnChangeDirClick);
    recorder.btnDeleteFile.OnClick = Bind(&TfrmMain::btnDeleteFileClick);
    recorder.btnFileInfo.OnClick = Bind(&TfrmMain::btnFileInfoClick);
    recorder.edtFileName.OnKeyDown = audio.ieVolume.OnKeyDown = Bind(&TfrmMain::ieVolumeKeyDown);

    audio.ieVolume.OnValueChange = Bind(&TfrmMain::ieVolumeValueChange);
    audio.btnMute.OnClick = Bind(&TfrmMain::btnMuteClick);
    audio.udABSize.OnDirection = Bind(&TfrmMain::udABSizeDirection);
    // BufferMarksChanged reads both marks again, so it does not matter which of the two has
    // changed.
    audio.ieABMin.OnValueChange = audio.ieABMax.OnValueChange = Bind(&TfrmMain::BufferMarksChanged);
    // Blocks that the device has finished come back here. This is what keeps a file playing,
    // because each returned block makes room for the next.
    waveOut_.DataOutEvent = Bind(&TfrmMain::WaveOutDataOutEvent);

    TraficTimer.OnTimer = Bind(&TfrmMain::TraficTimerTimer);

    logging.stSpeedButtonEnableLogging.OnClick = Bind(&TfrmMain::stSpeedButtonEnableLoggingClick);
    logging.stSpeedButtonDownload.OnClick = Bind(&TfrmMain::stSpeedButtonDownloadClick);
    logging.stSpeedButtonEnableSpeedLimit.OnClick = Bind(&TfrmMain::stSpeedButtonEnableSpeedLimitClick);
    logging.stSpeedButtonDeleteAfterDownload.OnClick = Bind(&TfrmMain::stSpeedButtonDeleteAfterDownloadClick);
    logging.myIntEditLogDlSpeedLimit.OnValueChange = Bind(&TfrmMain::myIntEditLogDlSpeedLimitValueChange);
    LogDownloadTimeoutTimer.OnTimer = Bind(&TfrmMain::LogDownloadTimeoutTimerTimer);
}

void TfrmMain::BindConnection()
{
    connection_.OnChangeState = WithoutSender(Bind(&TfrmMain::SocketStateChange));
    connection_.OnError = WithoutSender(Bind(&TfrmMain::SocketError));
    connection_.OnDataAvailable = WithoutSender(Bind(&TfrmMain::SocketDataAvailable));
    connection_.OnSessionConnected = WithoutSender(Bind(&TfrmMain::SessionConnected));
    // SessionDisconnected takes no arguments, so the int of the event has to be dropped here along
    // with the sender.
    connection_.OnSessionClosed = [closed = Bind(&TfrmMain::SessionDisconnected)](auto&, int) { closed(); };
    connection_.OnServerMessage = WithoutSender(Bind(&TfrmMain::ServerMessage));
    connection_.OnSpectrum = WithoutSender(Bind(&TfrmMain::SpectrumDataReceived));
    connection_.OnAudioData = WithoutSender(Bind(&TfrmMain::RecordAudioReceived));
    connection_.OnAudioDecoded = WithoutSender(Bind(&TfrmMain::LiveAudioReceived));
    connection_.OnFormatChanged = WithoutSender(Bind(&TfrmMain::AudioFormatChanged));
    connection_.OnDemodMessage = WithoutSender(Bind(&TfrmMain::DemodulatorMessage));
    // On a closed instance the bound handler returns a default result, here 0, which is also
    // LogMessage's answer to a call it does not understand.
    connection_.OnRemoteCall = WithoutSender(Bind(&TfrmMain::LogMessage));
}

} // namespace client
