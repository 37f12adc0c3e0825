#pragma once

#include "bench/measure.h"

namespace bench {

// The server plug-in and a client, on loopback: network.cpp
Rows MeasureRequest();
Rows MeasureAudio();
Rows MeasureDownload();

// The signal-strength log: log.cpp
Rows MeasureLog();

/// Leaves a log with one item for each second in a folder.
void WriteLog(const std::string& folder, int count);

} // namespace bench
