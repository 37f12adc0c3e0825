#pragma once

#include "controls/page_control.h"
#include "forms/bitmap.h"
#include "forms/form.h"

namespace gallery {

/// A window with samples of every control, enabled and disabled.
class Gallery : public forms::TForm
{
public:
    Gallery();

    forms::TPageControl& GetPages() { return pages_; }

    /// All the pages, one below the other. The gallery must be showing, and uncovered.
    forms::TBitmap TakePicture();

private:
    controls::TpdPageControl& pages_ = AddAligned<controls::TpdPageControl>(forms::alClient);
};

} // namespace gallery
