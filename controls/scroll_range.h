#pragma once

#include <cstdint>

namespace controls {

/// A visible part inside a range of any two 64-bit numbers. Every change keeps
/// `Min() <= Position() <= End() <= Max()` by moving the other values as little as it can.
class ScrollRange
{
public:
    int64_t Min() const { return min_; }
    int64_t Max() const { return max_; }
    int64_t Position() const { return position_; }
    int64_t Length() const { return length_; }
    int64_t End() const { return position_ + length_; }
    bool AllVisible() const { return position_ == min_ && End() == max_; }

    void SetMin(int64_t min);
    void SetMax(int64_t max);
    void SetPosition(int64_t position);
    void SetLength(int64_t length);

    /// Shows the whole of a new range; `min` must not be above `max`.
    void Reset(int64_t min, int64_t max);

    /// Where a value lies on a track of `pixels` that stands for the whole range, which must not be empty.
    int ToPixel(int64_t value, int pixels) const;

    /// Moves the visible part as a thumb does that is dragged by `pixels` of its `travel`.
    void Drag(int pixels, int travel);

    bool operator==(const ScrollRange&) const = default;

private:
    int64_t min_ = 0;
    int64_t max_ = 100;
    int64_t position_ = 0;
    int64_t length_ = 20;
};

} // namespace controls
