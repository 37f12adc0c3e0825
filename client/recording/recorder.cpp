/*
 * Passes the compressed stream on to a wave file or a ".kqr" file, whichever `Start` has opened.
 * `Write` stores a block and then compares the file's size with the limit. Events gather in
 * `events_` between blocks and are handed over after the next block has been stored; a wave file
 * takes none.
 */
#include "client/recording/recorder.h"

#include "client/recording/file_names.h"
#include "platform/network.h"

namespace client {
namespace {

/// A squelched receiver sends no audio, perhaps for days, while its level keeps changing. No block has room
/// for this many events.
constexpr size_t MaxWaitingEvents = 50'000;

} // namespace

bool Recorder::Start(const std::string& path, const link::TRecordRequest& request,
                     const link::WaveFormat& stream, const link::WaveFormat& pcm, int32_t frequency)
{
    Stop();
    DiscardEvents();
    stream_ = *stream.Get();
    pcmRate_ = pcm->nAvgBytesPerSec;
    maxSize_ = request.MaxSize;
    pauseWhenSquelched_ = request.PauseWhenSquelched != 0;
    bytesRecorded_ = 0;

    const bool append = request.Mode == link::TRecordRequest::Append;
    // Any other name, even one of no known kind, goes to the ".kqr" writer.
    if (KindOf(path) == FileKind::Wave)
        return append ? wave_.Append(path, stream) : wave_.Create(path, stream);

    const TRecordingParams params{
        .FileName = path,
        .Format = stream,
        .PcmFormat = pcm,
        .EventKinds = EventKindSet().set(SignalLevelEvent).set(FrequencyEvent).set(ModeEvent),
    };
    const TRadioSettings settings{.HostName = platform::LocalHostName(), .Frequency = frequency};
    return append ? kqr_.Append(params, settings) : kqr_.Create(params, settings);
}

bool Recorder::Stop()
{
    return wave_.IsOpen() ? wave_.Close() : !kqr_.IsOpen() || kqr_.Close();
}

Recorder::Outcome Recorder::Write(platform::ByteView block)
{
    if (!(wave_.IsOpen() ? wave_.Write(block) == block.size() : WriteKqr(block)))
        return Outcome::Failed;
    bytesRecorded_ += block.size();
    // A limit of 0 means none. The block is stored before the check, so the file may end up larger
    // than the limit.
    return maxSize_ != 0 && FileSize() >= maxSize_ ? Outcome::LimitReached : Outcome::Stored;
}

void Recorder::AddRecordEvent(int32_t value, EventKind kind)
{
    if (!KeepsEvents())
        return;
    std::vector<TRecordEvent>& events = events_[kind];
    // The older half goes at once, so at 50,000 events the 25,000 latest stay, and the rest need
    // moving only once in 25,000 events.
    if (events.size() == MaxWaitingEvents)
        events.erase(events.begin(), events.begin() + MaxWaitingEvents / 2);
    events.push_back({platform::ToTimeStamp(platform::Now()), value});
}

bool Recorder::WriteKqr(platform::ByteView block)
{
    if (!Store(block))
        return false;
    // After `Store`, which may have begun a new block, so that the events join the block with the
    // latest audio.
    kqr_.AddEvents(events_);
    return kqr_.GetBlockDuration() < kqr_.GetBlockSeconds() * 1000 || kqr_.FlushBlock();
}

bool Recorder::Store(platform::ByteView block)
{
    const platform::TTimeStamp now = platform::ToTimeStamp(platform::Now());
    const auto pcmBytes = static_cast<uint32_t>(uint64_t{block.size()} * pcmRate_ / stream_.nAvgBytesPerSec);
    if (kqr_.WriteData(block, now, pcmBytes))
        return true;
    if (!kqr_.FlushBlock())
        return false;
    if (kqr_.WriteData(block, now, pcmBytes))
        return true;

    // Too much even for an empty block. Seeking needs each block to begin where the codec can.
    const size_t half = std::max<size_t>(block.size() / 2 / stream_.nBlockAlign, 1) * stream_.nBlockAlign;
    return half < block.size() && Store(block.first(half)) && Store(block.subspan(half));
}

} // namespace client
