#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

namespace client {

/// Decides when live audio starts, pauses and is thrown away. The audio itself waits in the wave output; this
/// only counts it. Lengths are in tenths of a second, marks and the fill in percent of the length.
class LiveBuffer
{
public:
    int32_t LowMark = 10;
    int32_t HighMark = 150;

    /// 0 turns the buffer off: every block then plays as it comes.
    int32_t Length() const { return length_; }
    void SetLength(int32_t length) { length_ = length; }

    /// Moves the length and keeps it within what the stream allows. One step up from "off" is the minimum.
    void StepLength(int32_t step);

    /// Bytes per second as they arrive and as they play; 0 when not known.
    void SetRates(uint32_t streamRate, uint32_t pcmRate);

    /// False while the buffer drains after an overflow: the block that has arrived is then thrown away.
    bool Admits();

    /// False when the output holds too much for the block that has arrived: above the high mark, or with the
    /// buffer off more than four seconds.
    bool HasRoom() const;

    /// A block went to the output. True when the output should play.
    bool Queued(size_t bytes);

    /// The output gave a block back. True when it should pause.
    bool Released(size_t bytes, bool outputEmpty);

    /// The output holds nothing any more.
    void Clear() { queued_ = 0; }

    std::string LengthText() const;

    /// The mean of the last few fills, which is steady enough to read.
    std::string FillText() const;

private:
    void Measure();

    int32_t length_ = 5;
    int32_t minimumLength_ = 0;
    uint32_t pcmRate_ = 0;
    size_t queued_ = 0;
    float fill_ = 0;
    bool dropping_ = false;
    std::array<float, 4> history_{};
    size_t historyIndex_ = 0;
};

} // namespace client
