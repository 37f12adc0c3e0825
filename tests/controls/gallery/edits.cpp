#include "controls/dark_style.h"
#include "tests/controls/gallery/family.h"

using namespace controls;
using namespace forms;

namespace gallery {
namespace {

constexpr int FieldHeight = 22;

template <class Edit, class... Args>
Edit& AddField(TWinControl& surface, int left, int top, int width, Args... args)
{
    auto& edit = surface.Add<Edit>({left, top, width, FieldHeight}, args...);
    dark::Style(edit);
    return edit;
}

TmyUpDown& AddUpDown(TControl& field)
{
    const TRect rect = field.GetBounds().ToRect();
    auto& upDown = field.GetParent()->Add<TmyUpDown>({rect.Right, rect.Top, 15, FieldHeight});
    dark::Style(upDown);
    return upDown;
}

void AddTextFields(TWinControl& surface)
{
    AddField<TstEdit>(surface, 8, 8, 128, "Standard frame").SetDefaultShadow(true);
    AddField<TstEdit>(surface, 144, 8, 128, "password").SetPasswordChar('*');
    AddField<TstAlignEdit>(surface, 280, 8, 128, "Centred").SetAlignment(taCenter);
}

void AddIntegerFields(TWinControl& surface)
{
    auto& mask = AddField<TstIntEdit>(surface, 8, 38, 128);
    mask.SetHexadecimal(true);
    mask.SetValue(0xC0FFEE);

    auto& volume = AddField<TmyIntEdit>(surface, 144, 38, 113, " %");
    volume.SetMax(100);
    volume.SetValue(75);
    AddUpDown(volume).SetIntEdit(&volume);

    auto& limit = AddField<TmyIntEdit>(surface, 280, 38, 113, " kB/s");
    limit.SetMax(1000);
    limit.SetUndefValueText("No limit");
    limit.SetDisplayUndefValueText(true);
    AddUpDown(limit).SetIntEdit(&limit);
}

void AddFrequencyFields(TWinControl& surface)
{
    AddField<TstFrequencyEdit>(surface, 8, 68, 128).SetValue(198'000);

    auto& tuned = AddField<TmyFrequencyEdit>(surface, 144, 68, 249);
    tuned.SetFont({.Height = -19, .Color = clLime, .Bold = true});
    tuned.SetHeight(30);
    tuned.SetFixedPoint(fp1Hz);
    tuned.SetSmallFixedPoint(fp1kHz);
    tuned.SetSmallColor(clYellow);
    tuned.SetValue(7'123'456);

    TmyUpDown& upDown = AddUpDown(tuned);
    upDown.SetHeight(tuned.GetHeight());
    upDown.SetStep(10);
    upDown.SetFrequencyEdit(&tuned);
}

void AddSamples(TWinControl& surface)
{
    AddTextFields(surface);
    AddIntegerFields(surface);
    AddFrequencyFields(surface);
}

} // namespace

Family Edits()
{
    return {"Edits",
            {RegisterEdits, RegisterIntEdits, RegisterFrequencyEdits, RegisterUpDown},
            {416, 106},
            AddSamples};
}

} // namespace gallery
