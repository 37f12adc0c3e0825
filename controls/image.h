#pragma once

#include "forms/bitmap.h"
#include "forms/graphic_control.h"
#include "forms/win_control.h"

namespace forms {
class TPalette;
}

namespace controls {

/// A surface that keeps what is drawn on it and never flickers. Drawing goes to a bitmap; however much of
/// it there is, one copy brings it to the screen when the message loop next runs.
/// `OnMouseDown`, `OnMouseUp` and `OnMouseMove` have the image as their sender.
class TmyImage : public forms::TWinControl
{
public:
    TmyImage();

    forms::TNotifyEvent OnEnterOver;
    forms::TNotifyEvent OnLeaveOver;

    /// The bitmap's canvas. Its `OnChange` belongs to the image.
    forms::TCanvas& GetCanvas() { return bitmap_.GetCanvas(); }
    const forms::TBitmap& GetBitmap() const { return bitmap_; }

    /// The bitmap takes every size but an empty one, after `OnResize`.
    void SetBounds(int left, int top, int width, int height) override;

    /// Pairs of these nest. What is drawn between them shows with the next drawing or repaint after them.
    void DisableRedraw() { ++redrawLocks_; }
    void EnableRedraw() { --redrawLocks_; }

protected:
    void CreateWnd() override;
    void WndProc(forms::TMessage& message) override;

private:
    void FOnCanvasChange();
    void CopyToScreen(const forms::TRect& area);

    forms::TBitmap bitmap_;
    forms::TPaintBox& paintBox_ = Add<forms::TPaintBox>({});
    bool copyPending_ = false;
    int redrawLocks_ = 0;
};

void RegisterImage(forms::TPalette& palette);

} // namespace controls
