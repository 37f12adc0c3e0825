#pragma once

// The remote calls with which a client switches, downloads and deletes the server's logs.

#include <cstddef>
#include <cstdint>

namespace link {

namespace log_call {
// Client to server.
constexpr int32_t Start = 1; ///< Value: the interval in seconds.
constexpr int32_t Stop = 2;
constexpr int32_t Download = 6;   ///< Data: `LogRange`, or `DrmLogResume` for the DRM log.
constexpr int32_t SpeedLimit = 8; ///< Value: kB/s, 0 for none.
constexpr int32_t Delete = 9;     ///< Data: `LogRange`.
constexpr int32_t ChunkReceived = 16;

// Server to client.
constexpr int32_t State = 5; ///< Data: `TLoggingState`.
constexpr int32_t Data = 7;  ///< Value: one of the two below.

constexpr int32_t DataChunk = 0;  ///< Log bytes; none at the end of the download.
constexpr int32_t DataHeader = 1; ///< A `LogDownloadHeader`; none when the log could not be read.
} // namespace log_call

struct TLoggingState
{
    uint8_t SignalLogging = 0;
    uint8_t Padding1[3] = {};
    int32_t IntervalSeconds = 0;
    uint8_t DrmLogging = 0;
    uint8_t Padding2[3] = {};
};
static_assert(sizeof(TLoggingState) == 12 && offsetof(TLoggingState, DrmLogging) == 8);

/// In UTC. A bound of 0 is no bound.
struct LogRange
{
    double From = 0;
    double To = 0;
};
static_assert(sizeof(LogRange) == 16);

/// Where the client's copy of the DRM log ends.
struct DrmLogResume
{
    static constexpr double WholeEntry = -1;

    double StartTime = 0; ///< Of its last entry; 0 asks for the whole file.
    double Count = 0;     ///< The bytes that it holds after that entry's start marker, or `WholeEntry`.
};
static_assert(sizeof(DrmLogResume) == 16);

struct LogDownloadHeader
{
    int32_t Count = 0; ///< The number of records; for the DRM log, 1 when nothing follows and otherwise 0.
    int32_t Size = 0;  ///< In bytes.
};
static_assert(sizeof(LogDownloadHeader) == 8);

} // namespace link
