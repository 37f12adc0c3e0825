#pragma once

#include "forms/graphic_control.h"

namespace forms {

/// A framed bar that fills from the left.
class TProgressGauge : public TGraphicControl
{
public:
    explicit TProgressGauge(TColor foreColor = clLime, TColor backColor = clBlack);

    /// In percent, kept within 0 to 100.
    void SetProgress(int percent);

protected:
    void Paint() override;

private:
    TColor foreColor_;
    TColor backColor_;
    int progress_ = 0;
};

} // namespace forms
