#include "controls/s_meter.h"
#include "tests/controls/gallery/family.h"

using namespace controls;
using namespace forms;

namespace gallery {
namespace {

TpdSMeter& AddMeter(TWinControl& surface, TPoint corner, TSMeterMode mode, double level)
{
    auto& meter = surface.Add<TpdSMeter>({corner.X, corner.Y, 240, 120});
    meter.SetDisColor(clGray);
    meter.SetBigFont({.Height = -16, .Color = clYellow});
    meter.SetMode(mode);
    meter.SetMin(-130);
    meter.SetMax(-10);
    meter.SetBigTicks(5);
    meter.SetSmallTicks(6);
    meter.SetSquelch(-105);
    meter.SetPos(level);
    return meter;
}

void AddSamples(TWinControl& surface)
{
    TpdSMeter& peak = AddMeter(surface, {8, 8}, smmSUnits, -68);
    peak.SetCaption("Signal");
    peak.SetSecPos(-47);
    peak.SetShowSecNeedle(true);

    AddMeter(surface, {256, 8}, smmUV, -112);

    TpdSMeter& service = AddMeter(surface, {8, 136}, smmDBM, -52);
    service.SetCurvePercent(82);
    service.SetRaw(1874);
    service.SetShowRAW(true);
    service.SetInternal(MAKELONG(412, 96));
    service.SetShowInternal(true);

    TpdSMeter& open = AddMeter(surface, {256, 136}, smmDB, -118);
    open.SetDefColor(clTeal);
    open.SetDefeat(true);
}

} // namespace

Family Meters()
{
    return {"S-meter", {RegisterSMeter}, {504, 264}, AddSamples};
}

} // namespace gallery
