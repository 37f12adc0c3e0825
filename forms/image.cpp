#include "forms/image.h"

namespace forms {

void TImage::Paint()
{
    const int x = (GetWidth() - picture_.GetWidth()) / 2;
    const int y = (GetHeight() - picture_.GetHeight()) / 2;
    GetCanvas().Draw(x, y, picture_);
}

} // namespace forms
