#pragma once

#include "simhost/host.h"

namespace simhost {

/// A key of the front panel. One that cannot be pressed is a label.
struct Key
{
    RECT area;
    std::string caption;
    std::function<void()> press;
    std::function<bool()> lit;
};

constexpr SIZE PanelSize{480, 124};
constexpr RECT ReadoutArea{78, 8, 270, 42};
constexpr RECT StatusArea{8, 102, 472, 120};

/// The keys that work the host. The demodulator is chosen where the receiver is.
std::vector<Key> MakeKeys(Host& host, bool receiverless);

int64_t TunedFrequency(const Host& host);

/// Keeps to the receiver's range.
void Tune(Host& host, double hertz);

} // namespace simhost
