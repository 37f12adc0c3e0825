// gallery            shows every control until its window is closed
// gallery FILE.bmp   saves a picture of them and ends

#include "tests/controls/gallery/gallery.h"
#include "tests/support/pictures.h"

#include <cstdio>
#include <fstream>

namespace {

/// GDI leaves anything in a pixel's fourth byte, mostly 0, and some viewers take that for its opacity.
forms::TBitmap Opaque(forms::TBitmap picture)
{
    for (int y = 0; y < picture.GetHeight(); ++y)
        for (uint32_t& pixel : picture.ScanLine(y))
            pixel |= 0xFF000000;
    return picture;
}

} // namespace

int main(int argc, char** argv)
{
    gallery::Gallery window;
    if (argc < 2)
    {
        window.ShowModal();
        return 0;
    }

    window.Show();
    const platform::Bytes picture = test::BitmapFile(Opaque(window.TakePicture()));
    std::ofstream file(argv[1], std::ios::binary);
    if (file.write(reinterpret_cast<const char*>(picture.data()), std::ssize(picture)).flush())
        return 0;
    std::fprintf(stderr, "Cannot write %s\n", argv[1]);
    return 1;
}
