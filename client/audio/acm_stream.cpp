/*
 * Converts audio between two formats through a driver of the audio compression manager. `Open`
 * opens the driver and the stream, and `Convert` then takes input of any length, sizes the buffers
 * to it and returns what came out. Input too short for the driver waits in `carry_` and goes in
 * front of the next piece. PCM that needs a higher sample rate can be interpolated here instead of
 * by the driver. The result of the last call is kept in `lastResult_`.
 */
#include "client/audio/acm_stream.h"

namespace client {
namespace {

constexpr size_t FirstInputSize = 4096;

} // namespace

bool TAcmStream::Open(bool query)
{
    // A query also closes the stream that was open and drops its carried input.
    Close();
    if (!in_)
        return Succeeded(MMSYSERR_NODRIVER);
    AcmDriverHandle driver = OpenAcmDriver(in_->Tag->Driver->Id);
    if (!driver)
        return Succeeded(MMSYSERR_NOTENABLED);

    HACMSTREAM stream = nullptr;
    // Without the non-realtime flag a driver may refuse a conversion that it cannot do as fast as
    // the sound plays. A query creates no stream, so it passes no place for one.
    const DWORD flags = ACM_STREAMOPENF_NONREALTIME | (query ? ACM_STREAMOPENF_QUERY : 0);
    if (!Succeeded(acmStreamOpen(query ? nullptr : &stream, driver.Get(), in_->Format.ForAcm(),
                                 out_->Format.ForAcm(), nullptr, 0, 0, flags)))
        return false;

    if (!query)
    {
        // The stream needs its driver open for as long as it lives. After a query, the local
        // handle closes the driver on return.
        driver_ = std::move(driver);
        stream_ = stream;
        SetInBuffSize(FirstInputSize);
    }
    return true;
}

void TAcmStream::Close()
{
    carry_ = platform::Bytes();
    if (!IsOpen())
        return;

    acmStreamReset(stream_, 0);
    // The header has to be unprepared while its stream still exists, and the driver closes last.
    ReleaseBuffers();
    lastResult_ = acmStreamClose(std::exchange(stream_, nullptr), 0);
    driver_.Reset();
}

bool TAcmStream::SetInBuffSize(size_t size)
{
    DWORD needed = 0;
    // Asked before the old buffers go, so a size that the driver refuses leaves them as they were.
    if (!Succeeded(acmStreamSize(stream_, static_cast<DWORD>(size), &needed, ACM_STREAMSIZEF_SOURCE)) ||
        needed == 0)
        return false;

    ReleaseBuffers();
    source_.resize(size);
    destination_.resize(needed);
    header_ = {.cbStruct = sizeof header_,
               .pbSrc = reinterpret_cast<BYTE*>(source_.data()),
               .cbSrcLength = static_cast<DWORD>(size),
               .cbSrcLengthUsed = static_cast<DWORD>(size),
               .pbDst = reinterpret_cast<BYTE*>(destination_.data()),
               .cbDstLength = needed};
    lastResult_ = acmStreamPrepareHeader(stream_, &header_, 0);
    return true;
}

std::optional<platform::ByteView> TAcmStream::Convert(platform::ByteView input)
{
    if (!IsOpen())
        return std::nullopt;

    const size_t total = carry_.size() + input.size();
    if (total == 0)
        return platform::ByteView();
    // The source buffer always has exactly the size of the input, so a new length means new
    // buffers and a header prepared again.
    if (total != source_.size() && !SetInBuffSize(total))
    {
        // A driver names no size for less than one of its blocks, and none has blocks of over a second.
        if (total > in_->Format->nAvgBytesPerSec)
            return std::nullopt;
        // Suppose a driver works in blocks of 1000 bytes and refuses less. A first piece of 600
        // waits here; with a second one the total is 1200, of which 1000 are converted and 200 go
        // on to `Zvysok`.
        carry_.insert(carry_.end(), input.begin(), input.end());
        return platform::ByteView();
    }

    // The inner copy returns where it stopped, so the new input lands right behind the carried
    // bytes.
    std::ranges::copy(input, std::ranges::copy(carry_, source_.begin()).out);
    // The last conversion changed the used length, and `ConvertHQPCM` reads it as the length of
    // its input. `total` equals the size of the buffer, so the header keeps the length that it was
    // prepared with.
    header_.cbSrcLength = header_.cbSrcLengthUsed = static_cast<DWORD>(total);
    const bool interpolate = HQ_PCM && GetTagIn() == WAVE_FORMAT_PCM && GetTagOut() == WAVE_FORMAT_PCM;
    if (!Succeeded(interpolate ? ConvertHQPCM(header_)
                               : acmStreamConvert(stream_, &header_, ACM_STREAMCONVERTF_BLOCKALIGN)))
        return std::nullopt;

    Zvysok(std::span(source_).subspan(std::min<size_t>(header_.cbSrcLengthUsed, total)));
    // A view of `destination_`, good until the next conversion or `Close`. The minimum keeps it
    // inside the buffer whatever length the driver reports.
    return std::span(destination_).first(std::min<size_t>(header_.cbDstLengthUsed, destination_.size()));
}

MMRESULT TAcmStream::ConvertHQPCM(ACMSTREAMHEADER& header)
{
    const PcmConverter convert{{GetChannelsIn(), GetBitsIn()}, {GetChannelsOut(), GetBitsOut()}};
    const uint64_t framesIn = header.cbSrcLengthUsed / std::max<size_t>(convert.from.FrameBytes(), 1);
    // 100 frames from 8000 to 44,100 Hz give 551, as the fraction is dropped. 64 bits hold the
    // product of a 32-bit length and a rate. Only a result with more frames than the input is
    // interpolated; the rest goes to the driver.
    const uint64_t framesOut = framesIn * GetFreqOut() / std::max(GetFreqIn(), 1);
    if (framesIn >= framesOut)
        return acmStreamConvert(stream_, &header, ACM_STREAMCONVERTF_BLOCKALIGN);
    if (!convert.from.IsSupported() || !convert.to.IsSupported() ||
        framesOut * convert.to.FrameBytes() > header.cbDstLength)
        return ACMERR_NOTPOSSIBLE;

    // Cut to whole frames, so `Convert` passes on the bytes of an incomplete one as unused.
    header.cbSrcLengthUsed = static_cast<DWORD>(framesIn * convert.from.FrameBytes());
    header.cbDstLengthUsed = static_cast<DWORD>(framesOut * convert.to.FrameBytes());
    convert(std::as_bytes(std::span(header.pbSrc, header.cbSrcLengthUsed)),
            std::as_writable_bytes(std::span(header.pbDst, header.cbDstLengthUsed)));
    return MMSYSERR_NOERROR;
}

void TAcmStream::ReleaseBuffers()
{
    // Comes before the buffers are cleared, because a prepared header still refers to them.
    if (header_.fdwStatus & ACMSTREAMHEADER_STATUSF_PREPARED)
        acmStreamUnprepareHeader(stream_, &header_, 0);
    header_ = {};
    source_.clear();
    destination_.clear();
}

bool TAcmStream::Succeeded(MMRESULT result)
{
    lastResult_ = result;
    return result == MMSYSERR_NOERROR;
}

} // namespace client
