#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>

namespace link {

/// A header, from "[" to ")".
constexpr size_t MaxHeaderLength = 99;

/// Twice the largest real payload, a log chunk. A peer that announces more is disconnected.
constexpr int32_t MaxPayloadLength = 4 * 1024 * 1024;

/// Received bytes are staged in pieces of this size; it does not limit a payload.
constexpr size_t ReceiveBufferSize = 10240;

/// A chunk in its frame is a little more than that. The dispatcher reads further, or the last few bytes of
/// each would cost a second trip through the message queue.
constexpr size_t DispatchBufferSize = ReceiveBufferSize + 1024;

/// Streamed messages enter the socket in chunks, so that other messages never wait long behind them.
constexpr size_t ChunkSize = 10240;

/// A slow peer loses streamed messages rather than growing the queue. A message is admitted while
/// fewer than capacity / weight wait, so spectrum gives way before audio does.
constexpr int SendQueueCapacity = 20;
constexpr int AudioWeight = 1;
constexpr int SpectrumWeight = 2;

/// Compressed audio is collected until there is more than this.
constexpr size_t AudioMessageThreshold = 1024;

/// How long a call waits for its reply.
constexpr std::chrono::milliseconds ReplyTimeout{5000};

/// A wait runs the peer's messages, whose handlers may wait in turn. Past this many a call does not wait, so
/// a peer cannot exhaust the stack.
constexpr size_t MaxWaitingCalls = 16;

/// The wrong password that ends a connection.
constexpr int MaxWrongPasswords = 3;

} // namespace link
