// Playing a file.

#include "client/recording/file_names.h"
#include "client/recording/texts.h"
#include "client/window/main_form.h"
#include "platform/path.h"

namespace client {
namespace {

using std::chrono::seconds;

/// One block plays while the next is ready.
constexpr int BlocksAhead = 2;

/// The host's item that is 0 while a playback is to be silent.
constexpr int32_t PlaybackAudible = link::command::ReadItem;

} // namespace

void TfrmMain::btnPlayClick()
{
    // A double click on the playlist comes here even while the button is disabled.
    if (playing_ || recorder_.Active())
        return UpdateRecorderButtons();

    const std::string name = CheckRecordFileName(recorder.edtFileName.GetText());
    if (!SelectedFile() || !OpenPlayback(platform::JoinPath(playlistFolder_, name)))
        return btnStopClick();

    recorder.sbFilePosition.SetRange(0, player_.WholeSeconds().count() + 1);
    recorder.sbFilePosition.SetLength(1);
    playing_ = true;

    // A name that was typed becomes the selection, and that starts the playback afresh.
    if (const int index = recorder.FileList.IndexOf(name);
        index >= 0 && index != recorder.FileList.GetItemIndex())
        return SelectFile(index);

    UpdateRecorderButtons();
    UpdatePositionLabel();
    Log("Playback Started");
    PlayNextBlocks(BlocksAhead);
}

/// Says in the event log what went wrong.
bool TfrmMain::OpenPlayback(const std::string& path)
{
    const auto fail = [this](std::string_view line) {
        Log(line);
        return false;
    };
    if (!player_.Open(path))
        return fail("Failed to open file for Playback!");
    if (!player_.ChoosePcmFormat())
        return fail("acmStreamSuggest() Failed!");

    connection_.SetPlaybackActive(true);
    const bool decodes = player_.OpenDecoder();
    if (decodes && OpenWaveOut(player_.PcmFormat()))
        return true;

    connection_.SetPlaybackActive(false);
    if (!decodes)
        return fail("Failed to open Audio Compression Manager!");

    const std::string error = waveOut_.GetErrText();
    Log("Failed to open WaveOut!");
    Log(error);
    OpenLiveOutput();
    ShowMessage(error);
    return false;
}

/// Stops when that leaves the output with nothing to play.
void TfrmMain::PlayNextBlocks(int count)
{
    for (; count > 0; --count)
    {
        platform::Bytes block = player_.NextBlock();
        if (block.empty())
            continue;
        if (host_.ReadItem(PlaybackAudible) == 0)
            Silence(block, player_.PcmFormat());
        waveOut_.Play(block);
        UpdateBufferStatus();
    }
    if (waveOut_.GetBuffersInDevice() == 0)
        btnStopClick();
}

void TfrmMain::StopPlayback()
{
    connection_.SetPlaybackActive(false);
    playing_ = false;
    recorder.sbFilePosition.SetRange(0, 1);
    OpenLiveOutput();
    UpdateBufferStatus();
    Log("Stop Playback");
}

void TfrmMain::sbFilePositionPositionChange()
{
    // The bar also reports a new size, which is no reason to jump.
    const int64_t position = recorder.sbFilePosition.GetPosition();
    if (std::exchange(barPosition_, position) == position || !playing_ || settingPosition_)
        return;
    {
        const platform::ScopedValue seeking(seeking_, true);
        waveOut_.Reset();
        player_.Seek(seconds(position));
        UpdatePositionLabel();
    }
    if (recorder.btnPause.GetDown())
        waveOut_.Pause();
    PlayNextBlocks(BlocksAhead);
}

void TfrmMain::UpdatePositionLabel()
{
    if (recorder_.Active())
    {
        recorder.lblPosition.SetCaption("(" + ElapsedText(recorder_.ElapsedSeconds()) + ")");
        UpdateFileSizeLabel();
    }
    else if (playing_)
    {
        const std::chrono::milliseconds position = player_.Position();
        recorder.lblPosition.SetCaption("(" + ClockText(position) + " / " + ClockText(player_.Length()) +
                                        ")");
        const platform::ScopedValue setting(settingPosition_, true);
        recorder.sbFilePosition.SetPosX((position.count() + 500) / 1000);
    }
}

void TfrmMain::UpdateFileSizeLabel()
{
    uint64_t size = recorder_.FileSize();
    if (const std::optional<std::string> path = SelectedFile(); path && !recorder_.Active())
        size = SizeOfFile(*path).value_or(0);
    recorder.lblFileSize.SetCaption(FileSizeText(size));
}

} // namespace client
