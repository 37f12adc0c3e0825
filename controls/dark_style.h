#pragma once

#include "controls/page_control.h"
#include "controls/panel.h"
#include "controls/traffic_graph.h"
#include "controls/up_down.h"

/// The look that the windows of both plug-ins share: light text on dark grey.
namespace controls::dark {

constexpr forms::TColor Background = forms::Grey(64);
constexpr forms::TColor ButtonFace = forms::Grey(96);
constexpr forms::TColor Text = forms::Grey(232);
constexpr forms::TColor DisabledText = forms::Grey(140);

/// A form, or anything else whose children follow its colour and font.
void StyleSurface(forms::TWinControl& surface);

/// Black and sunken.
void StyleDisplay(TstPanel& panel);

void Style(TstSpeedButton& button);
void Style(TmyUpDown& upDown);
void Style(TstCustomEdit& edit);
void Style(TpdPageControl& pages);

/// Makes the panel a display and fills it with a graph of the last twenty traffic samples.
TpdXYGraph& AddTrafficGraph(TstPanel& panel, std::string_view caption);

/// Adds a sample to such a graph, in bits per second, and shows it in the label.
void ShowTraffic(TpdXYGraph& graph, forms::TControl& label, int64_t bytesPerSecond);

} // namespace controls::dark
