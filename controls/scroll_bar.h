#pragma once

#include "controls/panel.h"
#include "controls/scroll_range.h"
#include "controls/speed_button.h"

#include <array>

namespace controls {

enum TScrollBarKind
{
    sbHorizontal,
    sbVertical
};

/// A scroll bar over a 64-bit range, of which `Length` is visible from `Position` on. See `ScrollRange` for
/// how the four values give way to each other.
class TmyScrollBar : public forms::TWinControl
{
public:
    TmyScrollBar();

    /// Whenever the thumb is placed anew: for a new range, length, size or bevel too, and whoever caused it.
    forms::TNotifyEvent OnPositionChange;

    int64_t GetMin() const { return range_.Min(); }
    void SetMin(int64_t min);
    int64_t GetMax() const { return range_.Max(); }
    void SetMax(int64_t max);
    int64_t GetLength() const { return range_.Length(); }
    void SetLength(int64_t length);
    /// Makes the whole of a new range visible. False, with nothing changed, when `max` is below `min`.
    bool SetRange(int64_t min, int64_t max);

    int64_t GetPosition() const { return range_.Position(); }
    /// Sets the position, unless the user is holding the thumb.
    void SetPosX(int64_t position);
    /// Set and move the position regardless.
    void SetPos(int64_t position);
    void SetDelta(int64_t delta);

    TScrollBarKind GetKind() const { return kind_; }
    void SetKind(TScrollBarKind kind);
    int GetBevel() const { return bevel_; }
    void SetBevel(int bevel);

    /// The face of the arrows and the thumb.
    forms::TColor GetColor() const { return back_.GetColor(); }
    void SetColor(forms::TColor color) override;
    forms::TColor GetColorDisabled() const { return back_.GetColorDisabled(); }
    void SetColorDisabled(forms::TColor color);
    /// The track.
    forms::TColor GetBackColor() const { return track_.GetColor(); }
    void SetBackColor(forms::TColor color) { track_.SetColor(color); }
    forms::TColor GetColorArrow() const { return back_.GetFont().Color; }
    void SetColorArrow(forms::TColor color);
    forms::TColor GetColorDisabledArrow() const { return back_.GetFontColorDisabled(); }
    void SetColorDisabledArrow(forms::TColor color);
    int GetShadowOffset() const { return back_.GetShadowOffset(); }
    void SetShadowOffset(int offset);

    void SetBounds(int left, int top, int width, int height) override;

private:
    std::array<TstSpeedButton*, 2> Arrows() { return {&back_, &forward_}; }
    std::array<TstSpeedButton*, 3> Buttons() { return {&back_, &forward_, &thumb_}; }
    void SetUpButtons();
    void ConnectEvents();

    // Geometry is worked out as for a horizontal bar; `Upright` turns it into the real one and back.
    forms::TBounds Upright(const forms::TBounds& bounds) const;
    forms::TPoint Upright(forms::TPoint point) const;
    int ButtonSize() const;
    int TrackLength() const;
    void PlaceButton(TstSpeedButton& button, int start, int length);
    void StandUp();
    void SetPosition();

    void ApplyRange(const ScrollRange& range);
    void Page(forms::TPoint point);
    void DragThumb(forms::TPoint point);

    TstPanel& track_ = Add<TstPanel>({});
    TstSpeedButton& back_ = track_.Add<TstSpeedButton>({});
    TstSpeedButton& forward_ = track_.Add<TstSpeedButton>({});
    TstSpeedButton& thumb_ = track_.Add<TstSpeedButton>({});

    ScrollRange range_;
    TScrollBarKind kind_ = sbHorizontal;
    int bevel_ = 3;
    bool dragging_ = false;
    forms::TPoint grip_; ///< Where on the thumb the pointer took hold.
};

void RegisterScrollBar(forms::TPalette& palette);

} // namespace controls
