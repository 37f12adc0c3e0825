#include "controls/dark_style.h"

namespace controls::dark {

void StyleSurface(forms::TWinControl& surface)
{
    surface.SetColor(Background);
    surface.SetFontColor(Text);
}

void StyleDisplay(TstPanel& panel)
{
    panel.SetBevelStyle(bsGradientInner);
    panel.SetBevelWidth(3);
    panel.SetParentShadow(true);
    panel.SetColor(forms::clBlack);
}

void Style(TstSpeedButton& button)
{
    button.SetColor(ButtonFace);
    button.SetColorDown(ButtonFace);
    button.SetColorDisabled(Background);
    button.SetFontColor(Text);
    button.SetFontColorDown(Text);
    button.SetFontColorDisabled(DisabledText);
}

void Style(TmyUpDown& upDown)
{
    upDown.SetColor(ButtonFace);
    upDown.SetColorDisabled(Background);
    upDown.SetFontColor(Text);
    upDown.SetFontColorDisabled(DisabledText);
    upDown.SetBevelWidth(1);
}

void Style(TstCustomEdit& edit)
{
    edit.SetColor(forms::clBlack);
    edit.SetFontColor(forms::clLime);
    edit.SetDefaultShadow(false);
}

void Style(TpdPageControl& pages)
{
    pages.SetColor(Background);
    pages.SetColorLight(forms::Grey(96));
    pages.SetColorOfFrame(forms::clAqua);
}

TpdXYGraph& AddTrafficGraph(TstPanel& panel, std::string_view caption)
{
    StyleDisplay(panel);
    auto& graph = panel.AddAligned<TpdXYGraph>(forms::alClient, 0, caption);
    graph.SetNumSamples(20);
    graph.SetGridHSpacing(20);
    graph.SetGridVSpacing(8);
    return graph;
}

void ShowTraffic(TpdXYGraph& graph, forms::TControl& label, int64_t bytesPerSecond)
{
    const int64_t bitsPerSecond = bytesPerSecond * 8;
    graph.Add(static_cast<int32_t>(std::min<int64_t>(bitsPerSecond, INT32_MAX)));
    label.SetCaption(std::to_string(bitsPerSecond) + " b/s");
}

} // namespace controls::dark
