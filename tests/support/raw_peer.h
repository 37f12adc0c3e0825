#pragma once

// The far end of a TCP connection, on plain Winsock and with its own idea of a frame, so that it can judge
// the link's. Bytes are held in strings. While it waits it pumps the calling thread's messages; to answer a
// call that blocks the test's thread, use it from a `platform::Thread`.

#include "platform/socket.h"

#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

namespace test {

/// Pieces of payloads: a 32-bit number, a text with its NUL, a block after its size.
std::string Int(int32_t value);
std::string Text(std::string_view text);
std::string Block(std::string_view bytes);

/// The bytes of a record or a view.
template <platform::Plain T>
std::string Raw(const T& record)
{
    return std::string(platform::AsText(platform::BytesOf(record)));
}
std::string Raw(platform::ByteView bytes);
std::string Raw(platform::ByteSpan bytes);
std::string Raw(const platform::Bytes& bytes);

struct Frame
{
    std::string tag; ///< What stands in the square brackets: "16", "Y51", "A7".
    std::string payload;

    /// Header and payload.
    std::string Wire() const;

    /// The number at a byte offset of the payload; a negative offset counts from its end.
    int32_t IntAt(ptrdiff_t offset) const;

    bool operator==(const Frame&) const = default;
};

void PrintTo(const Frame& frame, std::ostream* out);

Frame LoginFrame(std::string_view password, int32_t sequence);
Frame LoginReplyFrame(int32_t sequence, int32_t result);
Frame TextFrame(std::string_view text, int32_t code);
Frame PingFrame();

/// A notification (16), request (17), radio record (18) or remote call (64).
Frame CallFrame(int id, int32_t code, int32_t value, std::string_view block, int32_t sequence);
Frame ReplyFrame(int id, int32_t sequence, int32_t result, std::string_view block = {});

/// A port on which nobody listens just now, and which the system hands to nobody else.
uint16_t FreePort();

/// A wait that meets the deadline or the end of the connection fails the test and returns what it has.
class RawPeer
{
public:
    /// Connects to a loopback port.
    explicit RawPeer(uint16_t port);
    explicit RawPeer(platform::SocketHandle accepted);

    uint16_t LocalPort() const;

    /// False when the connection ended before all was sent.
    bool Send(std::string_view bytes);
    bool Send(const Frame& frame) { return Send(frame.Wire()); }

    /// Exactly the next `count` bytes.
    std::string Read(size_t count);

    /// The frame that must come next, with nothing before it.
    Frame ReadFrame();

    /// The next frame with this tag. Other frames and unframed bytes before it are passed over.
    Frame AwaitFrame(std::string_view tag);

    /// The frames that come before `last`, which is read too. Unframed bytes are passed over.
    std::vector<Frame> ReadFramesUntil(const Frame& last);

    /// The next frame if it has arrived whole. Does not wait, pump or fail; passes over unframed bytes.
    std::optional<Frame> PollFrame();

    /// Waits for the other end to close, and returns the bytes that had not been read.
    std::string ReadUntilClosed();

    /// Whether the other end has closed by now. Keeps what has arrived for later reads.
    bool IsClosed();

    void Close() { socket_.Reset(); }
    /// Closes with a reset, as a crash would.
    void Abort();

private:
    void Prepare();
    void Fill();
    bool Await(const std::function<bool()>& condition);
    std::optional<Frame> NextFrame();

    platform::Winsock winsock_;
    platform::Event activity_;
    platform::SocketHandle socket_;
    std::string received_;
    bool closed_ = false;
};

/// Listens on a free loopback port.
class RawListener
{
public:
    RawListener();

    uint16_t Port() const;

    /// Waits for the next connection.
    RawPeer Accept();

private:
    platform::Winsock winsock_;
    platform::SocketHandle socket_;
};

} // namespace test
