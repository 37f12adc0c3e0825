#pragma once

#include "forms/control.h"

namespace forms {

/// A control without a window: it paints on its parent and gets the mouse from it.
class TGraphicControl : public TControl
{
public:
    /// In the control's own coordinates and clipped to it, inside `Paint` and outside.
    TCanvas& GetCanvas() { return canvas_; }

protected:
    TGraphicControl();

    /// The canvas keeps the tools that it was left with; set those that matter.
    virtual void Paint() = 0;

    /// WM_PAINT brings the parent's context in WParam, already moved and clipped to the control.
    void WndProc(TMessage& message) override;

private:
    DeviceContext AcquireDc() const;

    HDC paintDc_ = nullptr;
    TCanvas canvas_;
};

/// An area that its user paints. `OnPaint` finds the canvas set to the box's font and colour.
class TPaintBox : public TGraphicControl
{
public:
    TNotifyEvent OnPaint;

protected:
    void Paint() override;
};

} // namespace forms
