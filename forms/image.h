#pragma once

#include "forms/bitmap.h"
#include "forms/graphic_control.h"

namespace forms {

/// Shows a picture in its middle.
class TImage : public TGraphicControl
{
public:
    explicit TImage(const TBitmap& picture) : picture_(picture) {}

protected:
    void Paint() override;

private:
    TBitmap picture_;
};

} // namespace forms
