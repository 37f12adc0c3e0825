#pragma once

#include "forms/bitmap.h"
#include "forms/graphic_control.h"

namespace forms {

/// Shows a picture in its middle.
class TImage : public TGraphicControl
{
public:
    /// A transparent image leaves out the pixels that have the colour of the lower-left one.
    explicit TImage(const TBitmap& picture = {}, bool transparent = false);

    const TBitmap& GetPicture() const { return picture_; }
    void SetPicture(const TBitmap& picture);

protected:
    void Paint() override;

private:
    TBitmap picture_;
    bool transparent_;
};

} // namespace forms
