#include "tests/controls/gallery/gallery.h"

#include "controls/dark_style.h"
#include "tests/controls/gallery/family.h"
#include "tests/support/ui.h"

using namespace controls;
using namespace forms;

namespace gallery {
namespace {

/// What the tabs and the frame add to a page.
constexpr TSize Trim{8, 28};

void AddPage(TPageControl& pages, const Family& family)
{
    TTabSheet& page = pages.AddPage(family.title);
    const auto [width, height] = family.size;
    for (const bool enabled : {true, false})
    {
        auto& surface = page.Add<TstPanel>({enabled ? 0 : width, 0, width, height}, bsGradientInner, 1);
        family.addSamples(surface);
        if (!enabled)
            surface.SetEnabled(false);
    }
}

} // namespace

Gallery::Gallery() : TForm(nullptr, {.Position = poDesktopCenter})
{
    SetCaption("Q5 Tev controls");
    dark::StyleSurface(*this);
    dark::Style(pages_);

    TSize largest;
    for (const Family& family : Families())
    {
        AddPage(pages_, family);
        largest = {std::max(largest.Width, family.size.Width), std::max(largest.Height, family.size.Height)};
    }
    SetClientSize(2 * largest.Width + Trim.Width, largest.Height + Trim.Height);
}

TBitmap Gallery::TakePicture()
{
    TBitmap picture;
    int index = 0;
    for (const Family& family : Families())
    {
        pages_.SetActivePageIndex(index++);
        test::PumpMessages();

        const int top = picture.GetHeight();
        picture.SetSize(pages_.GetWidth(), top + family.size.Height + Trim.Height);
        picture.GetCanvas().Draw(0, top, test::Snapshot(pages_));
    }
    return picture;
}

} // namespace gallery
