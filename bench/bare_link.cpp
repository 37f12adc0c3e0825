/*
 * Times question-and-answer traffic over a loopback connection that has nothing but sockets and
 * window messages in it. The constructor connects two sockets, keeps the near one on the calling
 * thread and hands the far one to a thread with its own message loop. `Exchange` sends only the
 * first question; after that the receive handlers drive each other, the far end answering each
 * whole question and the near end asking again until the count runs out. The near window belongs
 * to the thread that built the link, so `Exchange` has to run there.
 */
#include "bench/bare_link.h"

#include "bench/measure.h"
#include "platform/socket_address.h"

using namespace platform;

namespace bench {
namespace {

std::pair<SocketHandle, SocketHandle> ConnectedPair()
{
    const SocketHandle listener(socket(AF_INET, SOCK_STREAM, IPPROTO_TCP));
    SocketHandle caller(socket(AF_INET, SOCK_STREAM, IPPROTO_TCP));
    SocketAddress address = *SocketAddress::Parse("127.0.0.1");
    int size = SocketAddress::Size;
    // `getsockname` writes the address that the listener is really bound to back into `address`,
    // and `connect` then uses it.
    Require(bind(listener.Get(), address.Get(), size) == 0 && listen(listener.Get(), 1) == 0 &&
                getsockname(listener.Get(), address.Get(), &size) == 0 &&
                connect(caller.Get(), address.Get(), size) == 0,
            "There is no loopback connection.");
    // The listener's backlog completes the connection, so `connect` returns before `accept` is
    // called and one thread can do both.
    return {std::move(caller), SocketHandle(accept(listener.Get(), nullptr, nullptr))};
}

} // namespace

BareSocket::BareSocket(SocketHandle handle, size_t incomingSize, size_t outgoingSize,
                       std::function<void()> onMessage)
    : handle_(std::move(handle)), incoming_(incomingSize, 0), outgoing_(outgoingSize, 0),
      onMessage_(std::move(onMessage)), window_([this](UINT, WPARAM, LPARAM) { Receive(); })
{
    const BOOL on = TRUE;
    setsockopt(handle_.Get(), IPPROTO_TCP, TCP_NODELAY, reinterpret_cast<const char*>(&on), sizeof on);
    WSAAsyncSelect(handle_.Get(), window_.Handle(), WM_USER, FD_READ);
}

void BareSocket::Send()
{
    // With one message under way at a time, the network always has room for it.
    send(handle_.Get(), outgoing_.data(), static_cast<int>(outgoing_.size()), 0);
}

void BareSocket::Receive()
{
    // Asks for no more than the current message still lacks: with 10 of 24 bytes held, at most 14.
    // An error, which is negative, counts as no bytes.
    held_ +=
        std::max(recv(handle_.Get(), &incoming_[held_], static_cast<int>(incoming_.size() - held_), 0), 0);
    if (held_ == incoming_.size())
    {
        // Reset before the callback, so that the next message is gathered from the start of the
        // buffer.
        held_ = 0;
        onMessage_();
    }
}

BareLink::BareLink(size_t questionSize, size_t answerSize)
{
    auto ends = ConnectedPair();
    near_.emplace(std::move(ends.first), answerSize, questionSize, [this] {
        // With a count of 3, `Exchange` sends one question and the first two answers send the
        // others; the third brings the counter to 0, which ends the loop.
        if (--unanswered_ > 0)
            near_->Send();
    });
    // Capturing `ends` by reference works because the `LoopThread` constructor waits until `serve`
    // runs, and by then `end` has taken its socket.
    far_.emplace([&](const auto& serve) {
        BareSocket end(std::move(ends.second), questionSize, answerSize, [&end] { end.Send(); });
        serve();
    });
}

void BareLink::Exchange(int count)
{
    unanswered_ = count;
    near_->Send();
    LoopUntil([this] { return unanswered_ == 0; });
}

} // namespace bench
