#include "controls/list_box.h"
#include "platform/text.h"
#include "tests/controls/gallery/family.h"

using namespace controls;
using namespace forms;

namespace gallery {
namespace {

TstListBox& AddChannels(TWinControl& surface, int left, int count)
{
    auto& list = surface.Add<TstListBox>({left, 8, 156, 116});
    list.SetColor(clBlack);
    list.SetFontColor(clLime);
    list.OnDrawItem = [&list](TCanvas& canvas, int index, TRect rect, bool selected) {
        if (!list.GetEnabled() && !selected)
            canvas.Font.Color = clGray;
        canvas.TextOut(rect.Left + 4, rect.Top + 1,
                       platform::Format("Channel %d: %d kHz", index + 1, 5900 + 5 * index));
    };
    list.SetCount(count);
    return list;
}

void AddSamples(TWinControl& surface)
{
    AddChannels(surface, 8, 1000).SetDefaultShadow(false);
    AddChannels(surface, 174, 5).SetDefaultShadow(false);
    AddChannels(surface, 340, 5).SetItemIndex(2);
}

} // namespace

Family Lists()
{
    return {"List box", {RegisterListBox}, {504, 132}, AddSamples};
}

} // namespace gallery
