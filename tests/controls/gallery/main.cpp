// gallery            shows every control until its window is closed
// gallery FILE.bmp   saves a picture of them and ends

#include "tests/controls/gallery/gallery.h"
#include "tests/support/pictures.h"

#include <cstdio>
#include <fstream>

int main(int argc, char** argv)
{
    gallery::Gallery window;
    if (argc < 2)
    {
        window.ShowModal();
        return 0;
    }

    window.Show();
    const platform::Bytes picture = test::BitmapFile(window.TakePicture());
    std::ofstream file(argv[1], std::ios::binary);
    if (file.write(reinterpret_cast<const char*>(picture.data()), std::ssize(picture)).flush())
        return 0;
    std::fprintf(stderr, "Cannot write %s\n", argv[1]);
    return 1;
}
