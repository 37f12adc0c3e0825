// Recording, and the buttons that it shares with playback.

#include "client/recording/file_names.h"
#include "client/window/main_form.h"
#include "platform/path.h"

namespace client {

namespace item = link::notification;
using link::TRecordRequest;

// The buttons are updated even when no recording starts, so that btnRecord does not stay pressed
// after a click that had no effect.
void TfrmMain::btnRecordClick()
{
    if (!recorder_.Active() && connection_.IsConnected() && connection_.GetSourceFormat())
    {
        platform::CreateFolders(playlistFolder_);
        TRecordRequest request{.Mode = TRecordRequest::AskBeforeOverwriting};
        platform::SetFieldText(request.FileName,
                               platform::JoinPath(playlistFolder_, recorder.edtFileName.GetText()));
        StartRecording(request);
    }
    UpdateRecorderButtons();
}

// Returns true only once the recorder has started. The path is settled first, because that may put
// a question to the user, and what the question may outlast is looked at afterwards.
bool TfrmMain::StartRecording(TRecordRequest request)
{
    const std::optional<std::string> path = ChooseRecordingPath(request);

    // Whatever is playing or being recorded ends first, whether or not this recording starts.
    btnStopClick();
    // Read after the question and the stop, so that these are the formats in force when the
    // recorder starts. Either may be missing, which ends the attempt.
    const std::optional<link::WaveFormat> stream = connection_.GetSourceFormat();
    const std::optional<link::WaveFormat> pcm = connection_.GetDestinationFormat();
    if (closed_ || !path || !stream || !pcm)
        return false;
    // Only a Kqr file is given the frequency; the other kinds get 0.
    const int32_t frequency = KindOf(*path) == FileKind::Kqr ? host_.ReadItem(item::Frequency) : 0;
    if (!recorder_.Start(*path, request, *stream, *pcm, frequency))
        return false;

    // The level, the frequency and the mode at the start go in first, so that later events have
    // something to follow on from.
    if (recorder_.KeepsEvents())
        RecordReceiverState();
    UpdatePositionLabel();
    connection_.SetRecordingActive(true);
    UpdateRecorderButtons();
    Log("Recording Started: " + *path);
    ApplySquelch(squelched_);
    // StopRecording makes the matching call with NoAudioPoint.
    host_.Call(link::command::SetRecording, link::AudioPoint, platform::WritableBytesOf(request));

    // The list is read again so that the new file can be found in it by name. playing_ is false
    // since the stop above, so neither of the two selections starts a playback.
    btnReloadCLick();
    SelectFile(recorder.FileList.IndexOf(platform::FileNameOf(*path)));
    return true;
}

/// Empty when there is no file that may be written.
std::optional<std::string> TfrmMain::ChooseRecordingPath(const TRecordRequest& request)
{
    const std::string path = CheckRecordFileName(std::string(platform::FieldText(request.FileName)));
    if (request.Mode == TRecordRequest::NumberTheName)
        return FreeNumberedName(path);

    // Only AskBeforeOverwriting asks, and only when the file exists. A refusal gives an empty
    // result, and StartRecording then returns false, having already stopped whatever was running.
    const bool mustAsk = request.Mode == TRecordRequest::AskBeforeOverwriting && platform::FileExists(path);
    if (mustAsk && !Confirm("File \"" + path + "\" allready exists.\nDo you want to overwrite it?", "Warning",
                            MB_ICONWARNING))
        return std::nullopt;
    return path;
}

void TfrmMain::RecordReceiverState()
{
    // Read once and used twice, so the member and the first event in the file hold the same level.
    levelAtRecordingStart_ = host_.ReadItem(item::SignalLevel);
    recorder_.AddRecordEvent(levelAtRecordingStart_, SignalLevelEvent);
    recorder_.AddRecordEvent(host_.ReadItem(item::Frequency), FrequencyEvent);
    recorder_.AddRecordEvent(host_.ReadItem(item::Mode), ModeEvent);
}

// Takes one block of received audio. While no recording is active or the pause button is down, the
// block is dropped and DiscardEvents runs in place of Write.
void TfrmMain::RecordAudioReceived(platform::ByteView block)
{
    if (!recorder_.Active() || recorder.btnPause.GetDown())
        return recorder_.DiscardEvents();

    const Recorder::Outcome outcome = recorder_.Write(block);
    UpdatePositionLabel();
    if (outcome == Recorder::Outcome::Stored)
        return;
    // Every outcome but Stored ends the recording, and only Failed is passed on as not intact.
    // btnStopClick then releases the pause button and updates the rest.
    StopRecording(outcome != Recorder::Outcome::Failed);
    btnStopClick();
}

void TfrmMain::StopRecording(bool intact)
{
    connection_.SetRecordingActive(false);
    // Stop stands first in the condition so that it runs even after a failed write; with the
    // operands swapped, a false intact would skip it.
    if (!recorder_.Stop() || !intact)
        Log("Failed to write to the recording file!");
    Log("Stop Recording");
    host_.Call(link::command::SetRecording, link::NoAudioPoint);
}

void TfrmMain::btnPauseClick()
{
    // Playback has to pause or restart the output device. A recording needs no call here, because
    // RecordAudioReceived looks at the button for each block.
    const bool paused = recorder.btnPause.GetDown();
    if (playing_ && paused)
        waveOut_.Pause();
    else if (playing_)
        waveOut_.Restart();

    std::string line = playing_ ? "Playback" : "Recording";
    line += paused ? " Paused" : " Resumed";
    if (paused && squelched_ && recorder_.PausesWhenSquelched())
        line += " (Squelched)";
    Log(line);
}

// May be called when nothing is running. The player is closed even while playing_ is false,
// because OpenPlayback can fail after the file was opened, and btnPlayClick then comes here.
void TfrmMain::btnStopClick()
{
    if (playing_)
        StopPlayback();
    player_.Close();
    if (recorder_.Active())
        StopRecording(true);
    recorder.btnPause.SetDown(false);
    UpdateRecorderButtons();
}

void TfrmMain::UpdateRecorderButtons()
{
    const bool recording = recorder_.Active();
    const bool busy = playing_ || recording;
    const bool selected = SelectedFile().has_value();

    // The panel is disabled while the receiver is off, and its buttons must not look otherwise.
    const bool on = recorder.pnlTransport.GetEnabled();
    // Play stays enabled during a playback whatever is selected. Otherwise it needs a selected
    // file and no recording in progress.
    recorder.btnPlay.SetEnabled(on && (playing_ || (!recording && selected)));
    recorder.btnPlay.SetDown(playing_);
    recorder.btnPause.SetEnabled(on && busy);
    recorder.btnStop.SetEnabled(on && busy);
    recorder.btnRecord.SetEnabled(on && !playing_);
    recorder.btnRecord.SetDown(recording);
    recorder.btnFileInfo.SetEnabled(on && selected);
}

} // namespace client
