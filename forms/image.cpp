#include "forms/image.h"

namespace forms {

TImage::TImage(const TBitmap& picture, bool transparent) : picture_(picture), transparent_(transparent) {}

void TImage::SetPicture(const TBitmap& picture)
{
    picture_ = picture;
    Invalidate();
}

void TImage::Paint()
{
    const int x = (GetWidth() - picture_.GetWidth()) / 2;
    const int y = (GetHeight() - picture_.GetHeight()) / 2;
    if (transparent_)
        GetCanvas().DrawTransparent(x, y, picture_);
    else
        GetCanvas().Draw(x, y, picture_);
}

} // namespace forms
