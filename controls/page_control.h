#pragma once

#include "controls/registration.h"
#include "forms/page_control.h"

namespace controls {

/// A page control that paints itself flat, in three colours. A new colour shows at once.
class TpdPageControl : public forms::TPageControl
{
public:
    TpdPageControl();

    /// The main surface, which also divides the tabs at the back.
    void SetColor(forms::TColor color) override;
    /// The border of the front page, tab and all.
    forms::TColor GetColorOfFrame() const { return colorOfFrame_; }
    void SetColorOfFrame(forms::TColor color);
    /// The tab strip and the other tabs.
    forms::TColor GetColorLight() const { return colorLight_; }
    void SetColorLight(forms::TColor color);

protected:
    void PaintWindow(HDC dc) override;
    void DrawTab(int tabIndex, const forms::TRect& rect, bool active) override;
    void Change() override;

private:
    void DrawFrame(forms::TCanvas& canvas, const forms::TRect& activeTab) const;
    void DrawCaption(forms::TCanvas& canvas, const std::string& caption, const forms::TRect& rect) const;

    forms::TColor colorOfFrame_ = forms::clBlack;
    forms::TColor colorLight_ = forms::cl3DLight;
};

void RegisterPageControl(forms::TPalette& palette);

} // namespace controls
