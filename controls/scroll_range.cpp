/*
 * Keeps the bounds, position and length of a scroll range consistent when one of them changes, and
 * converts between values and pixels. Differences are saturated or unsigned, because two 64-bit
 * bounds can lie further apart than int64_t can hold.
 */
#include "controls/scroll_range.h"

#include "controls/arithmetic.h"

namespace controls {

// Gives up length to keep the position, whereas SetMax moves the position to keep the length. With
// 0 to 100 and 20 visible at 0, a minimum of 90 leaves 10 visible at 90.
void ScrollRange::SetMin(int64_t min)
{
    min_ = min;
    max_ = std::max(max_, min);
    position_ = std::max(position_, min);
    length_ = std::min(length_, SaturatedSubtract(max_, position_));
}

void ScrollRange::SetMax(int64_t max)
{
    max_ = max;
    min_ = std::min(min_, max);
    SetLength(length_);
}

void ScrollRange::SetPosition(int64_t position)
{
    position_ = std::clamp(position, min_, max_ - length_);
}

void ScrollRange::SetLength(int64_t length)
{
    // The length is limited before the position, since the clamp in SetPosition needs max_ -
    // length_ to be no lower than min_.
    length_ = std::clamp<int64_t>(length, 0, SaturatedSubtract(max_, min_));
    SetPosition(position_);
}

void ScrollRange::Reset(int64_t min, int64_t max)
{
    min_ = position_ = min;
    max_ = max;
    length_ = SaturatedSubtract(max, min);
}

int ScrollRange::ToPixel(int64_t value, int pixels) const
{
    const auto offset = static_cast<double>(Distance(min_, value));
    // Adding 0.5 rounds to the nearest pixel: 25 in 0 to 100 on 166 pixels is 41.5 and gives 42.
    return Truncated(pixels * offset / static_cast<double>(Distance(min_, max_)) + 0.5);
}

void ScrollRange::Drag(int pixels, int travel)
{
    if (travel <= 0)
        return;

    // slack * moved / travel, in two terms that cannot overflow.
    const uint64_t slack = Distance(min_, max_ - length_);
    const uint64_t moved = std::min<uint64_t>(Magnitude(pixels), travel);
    // A slack of 1000, a travel of 133 and a move of 10 give 7 * 10 + 69 * 10 / 133 = 75.
    const uint64_t distance = slack / travel * moved + slack % travel * moved / travel;

    // The distance may exceed int64_t, so the sum is formed in unsigned arithmetic, where wrapping
    // is defined, and converted back.
    const auto from = static_cast<uint64_t>(position_);
    position_ = static_cast<int64_t>(pixels < 0 ? from - std::min(distance, Distance(min_, position_))
                                                : from + std::min(distance, Distance(End(), max_)));
}

} // namespace controls
