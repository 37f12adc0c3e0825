#pragma once

#include "forms/form.h"
#include "link/wave_format.h"

namespace server {

/// Lets the user choose among the formats that `sampling` can be converted to, in the compression manager's
/// own dialog. Empty when cancelled.
std::optional<link::WaveFormat> ChooseStreamingFormat(forms::TForm* owner, const link::WaveFormat& current,
                                                      const link::WaveFormat& sampling);

} // namespace server
