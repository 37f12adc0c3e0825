#pragma once

#include "controls/property.h"
#include "controls/shading.h"
#include "forms/win_control.h"

namespace controls {

/// Lets one of Windows' own controls trade its standard border for one sunken into the parent's colour.
template <std::derived_from<forms::TWinControl> Control>
class WithShadedFrame : public Control
{
public:
    using Control::Control;

    /// True, as at first, keeps the standard border.
    bool GetDefaultShadow() const { return defaultShadow_; }
    void SetDefaultShadow(bool standard)
    {
        if (Assign(defaultShadow_, standard) && this->HandleAllocated())
            RedrawWindow(this->GetHandle(), nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE | RDW_UPDATENOW);
    }

    int GetShadowOffset() const { return shadowOffset_; }
    void SetShadowOffset(int offset)
    {
        if (Assign(shadowOffset_, ClampShadowOffset(offset)))
            PaintFrame();
    }

protected:
    /// The width of a vertical scroll bar between the client area and the border.
    virtual int ScrollBarWidth() const { return 0; }

    void WndProc(forms::TMessage& message) override
    {
        const forms::Watch self(this);
        Control::WndProc(message);
        if (self && (message.Msg == WM_NCPAINT || message.Msg == forms::CM_PARENTCOLORCHANGED))
            PaintFrame();
    }

private:
    void PaintFrame()
    {
        if (!defaultShadow_ && this->HandleAllocated())
            DrawNC(this->GetHandle(), this->GetParentBrushColor(), shadowOffset_, ScrollBarWidth());
    }

    bool defaultShadow_ = true;
    int shadowOffset_ = DefaultShadowOffset;
};

} // namespace controls
