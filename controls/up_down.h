#pragma once

#include "controls/frequency_edit.h"
#include "controls/int_edit.h"
#include "controls/speed_button.h"

#include <array>
#include <optional>

namespace controls {

/// Two arrows and a bar between them. The arrows and the mouse wheel step a linked edit; dragging the bar
/// steps it once for each pixel.
class TmyUpDown : public forms::TWinControl
{
public:
    TmyUpDown();

    /// Before the edits change: +1, -1, or the pixels by which the bar was dragged upwards.
    forms::TEvent<int> OnDirection;
    /// At the first movement of a drag.
    forms::TNotifyEvent OnMiddleStart;
    /// At each release of a mouse button over the bar.
    forms::TNotifyEvent OnMiddleEnd;

    /// Not owned; may be null. Linking an edit also sends its mouse wheel here.
    TmyIntEdit* GetIntEdit() const { return intEdit_.Get(); }
    void SetIntEdit(TmyIntEdit* edit);
    TmyFrequencyEdit* GetFrequencyEdit() const { return frequencyEdit_.Get(); }
    void SetFrequencyEdit(TmyFrequencyEdit* edit);

    int32_t GetStep() const { return step_; }
    void SetStep(int32_t step) { step_ = step; }

    /// The arrows' auto-repeat, in milliseconds. Until a delay is set it reads 0 and they keep their own.
    int GetSpeed() const { return up_.GetSpeed(); }
    void SetSpeed(int milliseconds);
    int GetDelay() const { return delay_; }
    void SetDelay(int milliseconds);

    // The look of the three buttons. A row that they leave uncovered has the parent's colour.
    forms::TColor GetColor() const { return up_.GetColor(); }
    void SetColor(forms::TColor color) override;
    forms::TColor GetColorDisabled() const { return up_.GetColorDisabled(); }
    void SetColorDisabled(forms::TColor color);
    forms::TColor GetFontColor() const { return up_.GetFont().Color; }
    void SetFontColor(forms::TColor color);
    forms::TColor GetFontColorDisabled() const { return up_.GetFontColorDisabled(); }
    void SetFontColorDisabled(forms::TColor color);
    int GetShadowOffset() const { return up_.GetShadowOffset(); }
    void SetShadowOffset(int offset);
    int GetBevelWidth() const { return up_.GetBevelWidth(); }
    void SetBevelWidth(int width);

    void SetEnabled(bool enabled) override;

protected:
    /// Lays the buttons out.
    virtual void WMSize();

    void WndProc(forms::TMessage& message) override;

private:
    std::array<TstSpeedButton*, 3> Buttons() { return {&up_, &bar_, &down_}; }
    void FNotification(bool up);
    void DragBar(bool held, int y);
    void WrapCursor(int movement);

    TstSpeedButton& up_ = Add<TstSpeedButton>({});
    TstSpeedButton& bar_ = Add<TstSpeedButton>({});
    TstSpeedButton& down_ = Add<TstSpeedButton>({});
    forms::Watch<TmyIntEdit> intEdit_;
    forms::Watch<TmyFrequencyEdit> frequencyEdit_;
    int32_t step_ = 1;
    int delay_ = 0;

    std::optional<int> lastY_ = 0; ///< Of the pointer over the bar; empty after the pointer was made to jump.
    bool dragging_ = false;
};

void RegisterUpDown(forms::TPalette& palette);

} // namespace controls
