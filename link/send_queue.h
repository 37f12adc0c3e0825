#pragma once

#include "platform/bytes.h"
#include "platform/sync.h"

#include <deque>
#include <string>

namespace link {

class CBaseServerSocket;

using CMyCriticalSection = platform::CriticalSection;

/// Where a connection's audio and spectra wait for a slow network. It keeps one chunk in the socket at a
/// time; each chunk is a frame of its own, with the message's kind and number. Any thread.
class CHugeBufferStreamControl
{
public:
    explicit CHugeBufferStreamControl(CBaseServerSocket& connection) : connection_(connection) {}

    /// False when the connection is not connected, or too many messages wait for one of this weight.
    bool Add(platform::Bytes payload, std::string_view header, int weight);

    /// To be called when the socket has sent all that it held.
    void Continue();

    /// Drops the audio that has not yet been handed to the socket.
    void DiscardAudio();

    void Clear();

private:
    struct TSourceHeader
    {
        platform::Bytes data;
        size_t sent = 0;
        std::string headerPrefix;
    };

    void SendNextChunk(TSourceHeader& entry);

    CBaseServerSocket& connection_;
    CMyCriticalSection lock_;
    std::deque<TSourceHeader> entries_;
    bool sending_ = false;
};

} // namespace link
