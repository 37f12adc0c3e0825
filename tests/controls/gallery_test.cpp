#include "tests/controls/gallery/family.h"
#include "tests/controls/gallery/gallery.h"
#include "tests/support/pictures.h"

#include <set>
#include <typeindex>

namespace gallery {
namespace {

using namespace forms;

void CollectShowing(TWinControl& parent, std::vector<TControl*>& showing)
{
    for (const Watch<TControl>& control : parent.GetControls())
    {
        if (!control->IsShowing())
            continue;
        showing.push_back(control.Get());
        if (auto* window = dynamic_cast<TWinControl*>(control.Get()))
            CollectShowing(*window, showing);
    }
}

/// Turns to a page and returns everything that shows on it.
std::vector<TControl*> OpenPage(Gallery& window, int page)
{
    window.GetPages().SetActivePageIndex(page);
    std::vector<TControl*> showing;
    CollectShowing(*window.GetPages().GetActivePage(), showing);
    return showing;
}

/// Shares the repaints out evenly among the pages, and among the samples on each.
void RepaintSamples(Gallery& window, size_t repaints)
{
    const int pageCount = static_cast<int>(Families().size());
    for (int page = 0; page < pageCount; ++page)
    {
        const std::vector<TControl*> samples = OpenPage(window, page);
        for (size_t i = 0; i < std::max(repaints / pageCount, samples.size()); ++i)
        {
            TControl& sample = *samples[i % samples.size()];
            if (auto* own = dynamic_cast<TWinControl*>(&sample))
                RedrawWindow(own->GetHandle(), nullptr, nullptr, RDW_INVALIDATE | RDW_FRAME | RDW_NOCHILDREN);
            sample.Repaint();
        }
    }
}

TEST(Gallery, ShowsEveryRegisteredClassEnabledAndDisabled)
{
    Gallery window;
    window.Show();

    int page = 0;
    for (const Family& family : Families())
    {
        std::set<std::pair<std::type_index, bool>> seen;
        for (const TControl* sample : OpenPage(window, page++))
            seen.emplace(typeid(*sample), sample->GetEnabled());

        TPalette palette;
        for (const auto registerUnit : family.units)
            registerUnit(palette);
        EXPECT_FALSE(palette.GetEntries().empty()) << family.title;

        for (const TPalette::Entry& entry : palette.GetEntries())
        {
            SCOPED_TRACE(entry.ClassName);
            const std::unique_ptr<TControl> control = entry.Create();
            const std::type_index type = typeid(*control);
            EXPECT_TRUE(seen.contains({type, true}));
            EXPECT_TRUE(seen.contains({type, false}));
            EXPECT_TRUE(std::string_view(type.name()).ends_with(entry.ClassName + "E")) << type.name();
            EXPECT_EQ(entry.Page, entry.ClassName.starts_with("Tpd") ? "PDComponents" : "STComponents");
        }
    }
}

TEST(Gallery, AThousandRepaintsChangeNoPixelAndLeaveNoGdiObject)
{
    Gallery window;
    window.Show();
    EnableWindow(window.GetHandle(), FALSE); // A tuner's cross would follow the real pointer.
    const TBitmap before = window.TakePicture();
    RepaintSamples(window, 1); // Fills the system's cache of device contexts.
    const int objects = test::CountGdiObjects();

    RepaintSamples(window, 1000);

    EXPECT_EQ(test::CountGdiObjects(), objects);
    EXPECT_TRUE(test::SamePicture(window.TakePicture(), before));
}

} // namespace
} // namespace gallery
