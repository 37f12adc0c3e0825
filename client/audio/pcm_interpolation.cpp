/*
 * Resamples PCM by linear interpolation and changes its width and channel count in the same pass.
 * The sizes of the two buffers alone set the ratio. For each output frame the converter reads the
 * two input frames around its point, blends them and writes the result; once no following frame
 * exists, it repeats the converted last one. No state passes from one call to the next.
 */
#include "client/audio/pcm_interpolation.h"

#include <array>

namespace client {
namespace {

/// Left and right; a mono frame has its sample in both.
using Frame = std::array<int, 2>;

constexpr int WidthFactor = 256;

Frame ReadFrame(platform::ByteView input, PcmLayout layout, size_t index)
{
    platform::ByteReader in(input.subspan(index * layout.FrameBytes()));
    const auto next = [&]() -> int { return layout.bits == 8 ? in.Read<int8_t>() : in.Read<int16_t>(); };
    const int left = next();
    return {left, layout.channels == 2 ? next() : left};
}

void WriteFrame(platform::ByteSpan output, PcmLayout layout, size_t index, Frame frame)
{
    // Takes the low bytes of each `int`, which relies on little-endian order. Nothing is clamped,
    // so the frame must already fit the width.
    auto next = output.begin() + index * layout.FrameBytes();
    for (int channel = 0; channel < layout.channels; ++channel)
        next = std::ranges::copy(platform::BytesOf(frame[channel]).first(layout.bits / 8), next).out;
}

double Gain(PcmLayout from, PcmLayout to)
{
    if (from.bits == to.bits)
        return 1;
    return from.bits < to.bits ? WidthFactor : 1.0 / WidthFactor;
}

/// The output frame for a point `fraction` of the way from one input frame to the next.
Frame Between(Frame first, Frame second, double fraction, PcmLayout from, PcmLayout to)
{
    double left = first[0] * (1 - fraction) + second[0] * fraction;
    double right = first[1] * (1 - fraction) + second[1] * fraction;
    // Mixing happens before the gain and the cast, so the fraction is cut off only once.
    if (to.channels == 1)
        left = right = (left + right) / 2;
    const double gain = Gain(from, to);
    return {static_cast<int>(left * gain), static_cast<int>(right * gain)};
}

/// The output frame for the last input frame, which has nothing to lead to. Mixing it down rounds
/// differently.
Frame Last(Frame frame, PcmLayout from, PcmLayout to)
{
    const auto [left, right] = frame;
    if (from.channels == 1 || to.channels == 2)
        return Between(frame, frame, 0, from, to);
    // Each half is cut separately: 5 and 7 give 2 + 3 = 5, where `Between` would give 6.
    if (from.bits == 8)
        return {to.bits == 8 ? left / 2 + right / 2 : (left + right) * (WidthFactor / 2)};
    // A shift of 9 halves the sum and divides it by 256. The right sample stays 0, as mono output
    // writes only the left.
    return {(left + right) >> (to.bits == 8 ? 9 : 1)};
}

} // namespace

void PcmConverter::operator()(platform::ByteView input, platform::ByteSpan output) const
{
    const size_t inputFrames = input.size() / from.FrameBytes();
    const size_t outputFrames = output.size() / to.FrameBytes();
    // Also keeps `inputFrames - 1` from wrapping and the step from dividing by zero.
    if (inputFrames == 0 || outputFrames == 0)
        return;

    const double step = static_cast<double>(inputFrames) / static_cast<double>(outputFrames);
    const Frame last = Last(ReadFrame(input, from, inputFrames - 1), from, to);
    for (size_t i = 0; i < outputFrames; ++i)
    {
        // With 100 frames in and 200 out the step is 0.5, so output frame 3 lies halfway between
        // input frames 1 and 2, and frames 198 and 199 take `last`.
        const double point = static_cast<double>(i) * step;
        const auto before = static_cast<size_t>(point);
        Frame frame = last;
        if (before + 1 < inputFrames)
        {
            frame = Between(ReadFrame(input, from, before), ReadFrame(input, from, before + 1),
                            point - static_cast<double>(before), from, to);
        }
        WriteFrame(output, to, i, frame);
    }
}

} // namespace client
