#include "client/audio/live_buffer.h"

#include "platform/text.h"

#include <algorithm>
#include <numeric>

namespace client {
namespace {

constexpr float Full = 100;
constexpr int32_t MaxLength = 600;

/// Audio arrives in messages of about this size, so a buffer that holds fewer than three would keep running
/// dry.
constexpr uint32_t MessageSize = 1024;
constexpr uint32_t MinimumMessages = 3;
constexpr uint32_t TenthsPerSecond = 10;

/// With the buffer off each block plays as it comes, so only a server that sends faster than the output plays
/// can queue this much; it would otherwise fill the host's memory. A server that falls behind and catches up
/// is still heard in full after a stall of a few seconds.
constexpr uint64_t OffCeilingSeconds = 4;

} // namespace

void LiveBuffer::StepLength(int32_t step)
{
    int64_t length = int64_t{length_} + step;
    if (length < minimumLength_)
        length = step == 1 ? minimumLength_ : 0;
    length_ = static_cast<int32_t>(std::min<int64_t>(length, MaxLength));
}

void LiveBuffer::SetRates(uint32_t streamRate, uint32_t pcmRate)
{
    pcmRate_ = streamRate > 0 ? pcmRate : 0;
    if (streamRate > 0)
        minimumLength_ = std::max<int32_t>(MinimumMessages * MessageSize * TenthsPerSecond / streamRate, 1);
    StepLength(0);
}

bool LiveBuffer::Admits()
{
    dropping_ = dropping_ && fill_ > Full;
    return !dropping_;
}

bool LiveBuffer::HasRoom() const
{
    if (length_ > 0)
        return fill_ <= static_cast<float>(HighMark);
    return queued_ <= uint64_t{pcmRate_} * OffCeilingSeconds;
}

bool LiveBuffer::Queued(size_t bytes)
{
    queued_ += bytes;
    Measure();
    dropping_ = !HasRoom();
    return fill_ >= Full;
}

bool LiveBuffer::Released(size_t bytes, bool outputEmpty)
{
    queued_ -= std::min(bytes, queued_);
    if (outputEmpty)
        history_ = {};
    Measure();
    return fill_ <= static_cast<float>(LowMark);
}

std::string LiveBuffer::LengthText() const
{
    return length_ > 0 ? platform::Format("%.1f s", static_cast<double>(length_) / TenthsPerSecond) : "Off";
}

std::string LiveBuffer::FillText() const
{
    if (pcmRate_ == 0)
        return "0%";
    if (length_ <= 0)
        return "Not Used";
    return platform::Format("%.1f%%", std::reduce(history_.begin(), history_.end(), 0.0) / history_.size());
}

void LiveBuffer::Measure()
{
    if (pcmRate_ == 0)
        return;
    const double capacity = static_cast<double>(pcmRate_) * length_ / TenthsPerSecond;
    fill_ = length_ > 0 ? static_cast<float>(static_cast<double>(queued_) * Full / capacity) : Full;
    history_[historyIndex_] = fill_;
    historyIndex_ = (historyIndex_ + 1) % history_.size();
}

} // namespace client
