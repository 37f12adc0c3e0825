#pragma once

#include "bench/loop.h"
#include "platform/socket.h"

namespace bench {

/// The least that a socket driven by window messages can do: it counts what arrives, and sends bytes that
/// mean nothing.
class BareSocket
{
public:
    /// `onMessage` follows each `incomingSize` bytes.
    BareSocket(platform::SocketHandle handle, size_t incomingSize, size_t outgoingSize,
               std::function<void()> onMessage);

    void Send();

private:
    void Receive();

    platform::SocketHandle handle_;
    std::string incoming_;
    std::string outgoing_;
    size_t held_ = 0;
    std::function<void()> onMessage_;
    platform::MessageWindow window_;
};

/// Two of them on loopback. The far one, on a thread of its own, answers each question.
class BareLink
{
public:
    BareLink(size_t questionSize, size_t answerSize);

    /// Asks that many questions, each when the one before has been answered.
    void Exchange(int count);

private:
    platform::Winsock winsock_;
    int unanswered_ = 0;
    std::optional<BareSocket> near_;
    std::optional<LoopThread> far_;
};

} // namespace bench
