#include "link/acm_stream.h"

#include <algorithm>
#include <utility>

namespace link {
namespace {

// Several times the largest possible block. A codec that leaves more than this unread never will
// read it, and the carried input would grow without end.
constexpr size_t MaxCarriedBytes = 256 * 1024;

} // namespace

bool CAcmStream::Open()
{
    if (!source_ || !destination_)
        return false;

    Close();
    firstConversion_ = true;
    if (!Succeeded(acmStreamOpen(&handle_, nullptr, source_->ForAcm(), destination_->ForAcm(), nullptr, 0, 0,
                                 ACM_STREAMOPENF_NONREALTIME)))
        handle_ = nullptr;
    return IsOpen();
}

void CAcmStream::Close()
{
    if (!IsOpen())
        return;
    lastResult_ = acmStreamClose(std::exchange(handle_, nullptr), 0);
    input_ = platform::Bytes();
    output_ = platform::Bytes();
}

platform::ByteView CAcmStream::Convert(platform::ByteView input, size_t* used)
{
    if (used)
        *used = 0;
    if (!IsOpen())
        return {};

    const size_t carried = input_.size();
    input_.insert(input_.end(), input.begin(), input.end());

    // The manager gives no size for less than one block of input; all of it is then carried.
    ACMSTREAMHEADER header{};
    DWORD needed = 0;
    if (Succeeded(
            acmStreamSize(handle_, static_cast<DWORD>(input_.size()), &needed, ACM_STREAMSIZEF_SOURCE)) &&
        needed > 0)
    {
        output_.resize(std::max<size_t>(output_.size(), needed));
        if (!RunCodec(header))
        {
            input_.resize(carried);
            return {};
        }
    }

    const size_t consumed = std::min<size_t>(header.cbSrcLengthUsed, input_.size());
    input_.erase(input_.begin(), input_.begin() + static_cast<ptrdiff_t>(consumed));
    if (input_.size() > MaxCarriedBytes)
        input_.clear();
    if (used)
        *used = consumed;
    return std::span(output_).first(std::min<size_t>(header.cbDstLengthUsed, output_.size()));
}

bool CAcmStream::RunCodec(ACMSTREAMHEADER& header)
{
    header.cbStruct = sizeof header;
    header.pbSrc = reinterpret_cast<BYTE*>(input_.data());
    header.cbSrcLength = header.cbSrcLengthUsed = static_cast<DWORD>(input_.size());
    header.pbDst = reinterpret_cast<BYTE*>(output_.data());
    header.cbDstLength = static_cast<DWORD>(output_.size());
    if (!Succeeded(acmStreamPrepareHeader(handle_, &header, 0)))
        return false;

    const DWORD start = std::exchange(firstConversion_, false) ? ACM_STREAMCONVERTF_START : 0;
    const MMRESULT converted = acmStreamConvert(handle_, &header, start | ACM_STREAMCONVERTF_BLOCKALIGN);
    const MMRESULT unprepared = acmStreamUnprepareHeader(handle_, &header, 0);
    return Succeeded(converted) && Succeeded(unprepared);
}

bool CAcmStream::Succeeded(MMRESULT result)
{
    lastResult_ = result;
    return result == MMSYSERR_NOERROR;
}

} // namespace link
