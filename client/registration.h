#pragma once

#include "forms/palette.h"

namespace client {

/// Offers a designer the older converter, writer and reader, which no window of the client uses.
inline void RegisterOlderComponents(forms::TPalette& palette)
{
    for (const char* className : {"TAcmStream", "TKQRwriter", "TKQRreader"})
        palette.RegisterComponent("Samples", className);
}

} // namespace client
