// The server's audio on its way to the speakers.

#include "client/window/main_form.h"

namespace client {

// StartUp calls this too, to give the host the first value.
void TfrmMain::ieVolumeValueChange()
{
    host_.Call(link::command::SetVolume, audio.ieVolume.GetValue());
}

void TfrmMain::SendMute()
{
    host_.Call(link::command::SetMute, audio.btnMute.GetDown());
}

void TfrmMain::btnMuteClick()
{
    SendMute();
    // Sound that is already queued would still be heard, so it is thrown away and the count of it
    // cleared as well. During playback the queue belongs to the file and is left alone.
    if (audio.btnMute.GetDown() && !playing_)
    {
        waveOut_.Reset();
        liveBuffer_.Clear();
    }
}

// Callers pass a step of 0 to bring the text up to date, at start-up and after new rates.
void TfrmMain::udABSizeDirection(int step)
{
    liveBuffer_.StepLength(step);
    audio.aeABSize.SetText(liveBuffer_.LengthText());
}

void TfrmMain::BufferMarksChanged()
{
    liveBuffer_.LowMark = audio.ieABMin.GetValue();
    liveBuffer_.HighMark = audio.ieABMax.GetValue();
}

void TfrmMain::AudioFormatChanged()
{
    const std::optional<link::WaveFormat> stream = connection_.GetSourceFormat();
    const std::optional<link::WaveFormat> pcm = connection_.GetDestinationFormat();
    Log("Audio Format has changed");
    if (!stream)
        return;
    if (pcm)
    {
        Log("Streaming: " + link::GetAcmFormatText(*stream));
        Log("Playback: " + link::GetAcmFormatText(*pcm));
    }

    // Lengths in time need both byte rates: 48000 Hz, stereo and 16 bits give 192000 bytes per
    // second. Without a playback format that rate is 0.
    liveBuffer_.SetRates((*stream)->nAvgBytesPerSec, pcm ? (*pcm)->nAvgBytesPerSec : 0);
    udABSizeDirection(0);
    // During playback the output is set to the file's format, so it must not be reopened for the
    // stream.
    if (playing_ || !pcm)
        return;

    // A file holds one format.
    if (recorder_.Active())
        btnStopClick();
    OpenLiveOutput();
}

bool TfrmMain::OpenWaveOut(const link::WaveFormat& pcm)
{
    waveOut_.SetFormat(pcm->nSamplesPerSec, pcm->nChannels, pcm->wBitsPerSample);
    return waveOut_.Open();
}

/// Leaves the output paused, to collect blocks; closed while no format is known.
void TfrmMain::OpenLiveOutput()
{
    waveOut_.Close();
    if (const std::optional<link::WaveFormat> pcm = connection_.GetDestinationFormat();
        pcm && OpenWaveOut(*pcm))
        waveOut_.Pause();
}

void TfrmMain::LiveAudioReceived(platform::ByteView pcm)
{
    if (!liveBuffer_.Admits())
        return;
    const bool on = host_.IsSet(link::notification::Power);
    const bool muted = host_.IsSet(link::notification::Mute);
    // Play stands last, so a block reaches the device only if nothing before it objects. A block
    // that Play refuses is not counted as queued.
    if (playing_ || !on || muted || !liveBuffer_.HasRoom() || !waveOut_.Play(pcm))
        return;

    // The output was left paused to collect blocks; it starts once the buffer reports that enough
    // are queued.
    if (liveBuffer_.Queued(pcm.size()))
        waveOut_.Restart();
    UpdateBufferStatus();
}

void TfrmMain::WaveOutDataOutEvent(int32_t bytes)
{
    const bool low = liveBuffer_.Released(bytes, waveOut_.GetBuffersInDevice() == 0);
    UpdateBufferStatus();

    // One finished block is replaced by one new block, which keeps the queue of a file at its
    // length. Blocks that come back during a seek were not played to their end and do not move the
    // position.
    if (playing_ && !seeking_)
    {
        player_.Played(bytes);
        UpdatePositionLabel();
        PlayNextBlocks(1);
    }
    else if (!playing_ && low)
    {
        // Pausing lets blocks collect again until LiveAudioReceived restarts the output.
        waveOut_.Pause();
    }
}

void TfrmMain::UpdateBufferStatus()
{
    audio.lblABStatus.SetCaption(playing_ ? "Playback" : liveBuffer_.FillText());
    audio.lblBuffers.SetCaption(std::to_string(waveOut_.GetBuffersInDevice()));
}

} // namespace client
