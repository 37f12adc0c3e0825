#pragma once

#include "controls/property.h"
#include "controls/registration.h"
#include "forms/label.h"

namespace controls {

/// A label whose disabled look suits a dark panel.
class TmyLabel : public forms::TCustomLabel
{
public:
    using TCustomLabel::TCustomLabel;

    forms::TColor GetDisableColor() const { return disableColor_; }
    void SetDisableColor(forms::TColor color);

    /// Whether disabled text looks engraved, by a copy in `BurriedColor` one pixel lower right.
    bool GetShowBurried() const { return showBurried_; }
    void SetShowBurried(bool show) { controls::Restyle(*this, showBurried_, show); }
    forms::TColor GetBurriedColor() const { return burriedColor_; }
    void SetBurriedColor(forms::TColor color);

protected:
    void DoDrawText(const forms::TRect& rect, UINT flags) override;

private:
    forms::TColor disableColor_ = forms::Grey(32);
    bool showBurried_ = false;
    forms::TColor burriedColor_ = forms::clGray;
};

void RegisterLabel(forms::TPalette& palette);

} // namespace controls
