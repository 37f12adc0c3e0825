/*
 * Plays one end of a TCP connection for tests, building frames and taking them apart independently
 * of the plug-in's code. Sockets are non-blocking: Await alternates between trying a condition and
 * pumping this thread's messages, so a plug-in living on the same thread can still answer. Fill
 * moves what has arrived into received_, and every read takes its bytes from there. PollFrame cuts
 * whole frames out of that buffer, and the waiting frame readers are built on it through
 * NextFrame.
 */
#include "tests/support/raw_peer.h"

#include "platform/clock.h"
#include "platform/socket_address.h"
#include "tests/support/wait.h"

#include <gtest/gtest.h>

#include <cstdio>

namespace test {
namespace {

using platform::SocketAddress;
using platform::SocketHandle;

SocketHandle NewSocket()
{
    return SocketHandle(socket(AF_INET, SOCK_STREAM, IPPROTO_TCP));
}

uint16_t PortOf(const SocketHandle& handle)
{
    SocketAddress local;
    int size = SocketAddress::Size;
    getsockname(handle.Get(), local.Get(), &size);
    return local.Port();
}

template <class T>
void SetOption(const SocketHandle& handle, int level, int option, const T& value)
{
    setsockopt(handle.Get(), level, option, reinterpret_cast<const char*>(&value), sizeof value);
}

} // namespace

// The four bytes go out as they lie in memory, lowest first on Windows: 258 becomes 02 01 00 00.
std::string Int(int32_t value)
{
    return Raw(value);
}

std::string Text(std::string_view text)
{
    return std::string(text) + '\0';
}

std::string Block(std::string_view bytes)
{
    return Int(static_cast<int32_t>(bytes.size())) + std::string(bytes);
}

std::string Raw(platform::ByteView bytes)
{
    return std::string(platform::AsText(bytes));
}

std::string Raw(platform::ByteSpan bytes)
{
    return Raw(platform::ByteView(bytes));
}

std::string Raw(const platform::Bytes& bytes)
{
    return Raw(platform::ByteView(bytes));
}

// TextFrame("abcd", 1) has five bytes of text with its NUL and four of number, so its header is
// "[2](9)".
std::string Frame::Wire() const
{
    return "[" + tag + "](" + std::to_string(payload.size()) + ")" + payload;
}

int32_t Frame::IntAt(ptrdiff_t offset) const
{
    platform::ByteReader in(platform::TextBytes(payload));
    // Offset -4 in a payload of 9 bytes skips 5 and reads the last number.
    in.Skip(offset < 0 ? std::ssize(payload) + offset : offset);
    const int32_t value = in.Int32();
    EXPECT_TRUE(in.Ok()) << "No number at " << offset << " of " << testing::PrintToString(*this);
    return value;
}

// Cut to 200 bytes, so that a large block does not swamp the failure message.
void PrintTo(const Frame& frame, std::ostream* out)
{
    *out << testing::PrintToString(frame.Wire().substr(0, 200));
}

Frame LoginFrame(std::string_view password, int32_t sequence)
{
    return {"1", Text(password) + Int(sequence)};
}

// Unlike ReplyFrame, this has no block at the end, not even an empty one's size: 12 bytes of
// payload against 16.
Frame LoginReplyFrame(int32_t sequence, int32_t result)
{
    return {"65535", Int(1) + Int(sequence) + Int(result)};
}

Frame TextFrame(std::string_view text, int32_t code)
{
    return {"2", Text(text) + Int(code)};
}

Frame PingFrame()
{
    return {"Y51", Int(0) + Int(0)};
}

// Code, value and block size take offsets 0, 4 and 8, the block starts at 12, and the sequence
// number is last. A block of 8 bytes makes a payload of 24.
Frame CallFrame(int id, int32_t code, int32_t value, std::string_view block, int32_t sequence)
{
    return {std::to_string(id), Int(code) + Int(value) + Block(block) + Int(sequence)};
}

Frame ReplyFrame(int id, int32_t sequence, int32_t result, std::string_view block)
{
    return {"65535", Int(id) + Int(sequence) + Int(result) + Block(block)};
}

uint16_t FreePort()
{
    // The system hands out ports from its ephemeral range to every connect and every bind to port 0 on
    // the machine, so one found free there may be taken again before a plug-in binds it. Ports below
    // that range are handed out by nobody; each program walks its own sequence through them.
    constexpr int First = 20000, Count = 12000;
    static int next = static_cast<int>((GetCurrentProcessId() * 2654435761u + GetTickCount()) % Count);

    const platform::Winsock winsock;
    for (int tries = 0; tries < Count; ++tries)
    {
        const auto port = static_cast<uint16_t>(First + next);
        // Advances before the probe, so that a port is not offered twice in a row, whether it was
        // free or not. After 31999 the walk returns to 20000.
        next = (next + 1) % Count;
        const SocketHandle probe = NewSocket();
        const BOOL exclusive = TRUE;
        // Exclusive use makes the bind fail if another socket holds the port, even one that allows
        // sharing.
        SetOption(probe, SOL_SOCKET, SO_EXCLUSIVEADDRUSE, exclusive);
        if (bind(probe.Get(), SocketAddress::Parse("0.0.0.0", port)->Get(), SocketAddress::Size) == 0 &&
            listen(probe.Get(), 1) == 0)
            return port;
    }
    ADD_FAILURE() << "No free port";
    return 0;
}

RawPeer::RawPeer(uint16_t port) : socket_(NewSocket())
{
    if (connect(socket_.Get(), SocketAddress::Parse("127.0.0.1", port)->Get(), SocketAddress::Size) != 0)
    {
        ADD_FAILURE() << "Cannot connect to port " << port << ": error " << WSAGetLastError();
        // Ends later waits at once instead of letting each run to its deadline.
        closed_ = true;
    }
    // Comes after connect, because Prepare makes the socket non-blocking and connect would then
    // return before the connection stands.
    Prepare();
}

RawPeer::RawPeer(SocketHandle accepted) : socket_(std::move(accepted))
{
    Prepare();
}

void RawPeer::Prepare()
{
    SetOption(socket_, IPPROTO_TCP, TCP_NODELAY, TRUE);
    WSAEventSelect(socket_.Get(), activity_.Get(), FD_READ | FD_WRITE | FD_CLOSE);
}

uint16_t RawPeer::LocalPort() const
{
    return PortOf(socket_);
}

void RawPeer::Abort()
{
    // Lingering for zero seconds turns the close into a reset and drops unsent data. It has to be
    // set before Close.
    SetOption(socket_, SOL_SOCKET, SO_LINGER, linger{1, 0});
    Close();
}

/// `PumpUntil`, but woken by the socket too.
bool RawPeer::Await(const std::function<bool()>& condition)
{
    const auto end = platform::Uptime() + Deadline;
    while (!condition())
    {
        if (platform::Uptime() > end)
            return false;
        const HANDLE activity = activity_.Get();
        // The wait ends after 20 ms at the latest, for conditions that change without a signal.
        // MWMO_INPUTAVAILABLE also wakes it for messages already seen but left in the queue, as
        // PumpMessages stops after 500.
        MsgWaitForMultipleObjectsEx(1, &activity, 20, QS_ALLINPUT, MWMO_INPUTAVAILABLE);
        PumpMessages();
    }
    return true;
}

bool RawPeer::Send(std::string_view bytes)
{
    const auto sendOn = [&] {
        while (!bytes.empty())
        {
            const int sent = send(socket_.Get(), bytes.data(), std::min<int>(std::ssize(bytes), 65536), 0);
            // A full send buffer gives false, so Await tries again with the bytes that remain.
            // Other errors give true: the wait ends without failing the test, and the leftover
            // bytes make Send return false.
            if (sent == SOCKET_ERROR)
                return WSAGetLastError() != WSAEWOULDBLOCK;
            bytes.remove_prefix(sent);
        }
        return true;
    };
    EXPECT_TRUE(Await(sendOn)) << "The other end does not read";
    return bytes.empty();
}

// Takes one piece without waiting. Zero bytes mean an orderly close, and an error other than
// WSAEWOULDBLOCK, such as a reset, counts as closed too. Once set, closed_ stays set.
void RawPeer::Fill()
{
    char piece[65536];
    const int count = closed_ ? 0 : recv(socket_.Get(), piece, sizeof piece, 0);
    if (count > 0)
        received_.append(piece, count);
    else
        closed_ = count == 0 || WSAGetLastError() != WSAEWOULDBLOCK;
}

std::string RawPeer::Read(size_t count)
{
    Await([&] {
        if (received_.size() < count)
            Fill();
        return received_.size() >= count || closed_;
    });
    EXPECT_GE(received_.size(), count) << "Too few bytes came";
    const std::string bytes = received_.substr(0, count);
    received_.erase(0, count);
    return bytes;
}

// Unframed bytes before a frame are dropped only along with it; until then they stay in received_
// for the other reads.
std::optional<Frame> RawPeer::PollFrame()
{
    for (;;)
    {
        const size_t start = received_.find('[');
        const size_t headerEnd = received_.find(')', start);
        if (headerEnd != std::string::npos)
        {
            char tag[16] = "";
            unsigned length = 0;
            const std::string header = received_.substr(start, headerEnd + 1 - start);
            if (std::sscanf(header.c_str(), "[%15[^]]](%u)", tag, &length) == 2 &&
                received_.size() - headerEnd > length)
            {
                Frame frame{tag, received_.substr(headerEnd + 1, length)};
                // Writing the header anew catches forms that sscanf tolerates, such as leading
                // zeros in the length.
                EXPECT_TRUE(frame.Wire().starts_with(header)) << "Odd header " << header;
                received_.erase(0, headerEnd + 1 + length);
                return frame;
            }
        }

        const size_t held = received_.size();
        Fill();
        // Nothing new came, so another pass over the same bytes would find no more.
        if (received_.size() == held)
            return std::nullopt;
    }
}

std::optional<Frame> RawPeer::NextFrame()
{
    std::optional<Frame> frame;
    // Polls before looking at closed_, so that a frame which arrived just ahead of the close is
    // still returned.
    Await([&] { return (frame = PollFrame()) || closed_; });
    EXPECT_TRUE(frame) << (closed_ ? "Closed before the frame came" : "No frame came");
    return frame;
}

Frame RawPeer::ReadFrame()
{
    const std::string first = Read(1);
    if (first.empty())
        return {};
    EXPECT_EQ(first, "[") << "Unframed bytes came first";
    // Puts the byte back, since PollFrame needs the bracket to find the frame.
    received_.insert(0, first);
    return NextFrame().value_or(Frame());
}

Frame RawPeer::AwaitFrame(std::string_view tag)
{
    // NextFrame limits only the wait for one frame. This limit stops a steady stream of other
    // frames from holding the test forever.
    const auto end = platform::Uptime() + Deadline;
    for (auto frame = NextFrame(); frame && platform::Uptime() < end; frame = NextFrame())
        if (frame->tag == tag)
            return *frame;
    ADD_FAILURE() << "No frame [" << tag << "] came";
    return {};
}

std::vector<Frame> RawPeer::ReadFramesUntil(const Frame& last)
{
    std::vector<Frame> frames;
    const auto end = platform::Uptime() + Deadline;
    for (auto frame = NextFrame(); frame && platform::Uptime() < end; frame = NextFrame())
    {
        if (*frame == last)
            return frames;
        frames.push_back(*frame);
    }
    ADD_FAILURE() << testing::PrintToString(last) << " did not come";
    return frames;
}

bool RawPeer::IsClosed()
{
    // A close shows only after the data ahead of it is read, so this fills until the size stands
    // still. SIZE_MAX makes sure of a first round; sizes of 0, 65536, 70000 and 70000 end the
    // loop.
    for (size_t held = SIZE_MAX; std::exchange(held, received_.size()) != received_.size();)
        Fill();
    return closed_;
}

std::string RawPeer::ReadUntilClosed()
{
    EXPECT_TRUE(Await([&] { return IsClosed(); })) << "The connection stays open";
    return std::exchange(received_, {});
}

RawListener::RawListener() : socket_(NewSocket())
{
    u_long nonBlocking = TRUE;
    EXPECT_EQ(bind(socket_.Get(), SocketAddress::Parse("127.0.0.1")->Get(), SocketAddress::Size), 0);
    EXPECT_EQ(listen(socket_.Get(), SOMAXCONN), 0);
    // Lets accept return at once when nobody has connected, so that Accept can keep pumping
    // messages between tries.
    EXPECT_EQ(ioctlsocket(socket_.Get(), FIONBIO, &nonBlocking), 0);
}

uint16_t RawListener::Port() const
{
    return PortOf(socket_);
}

RawPeer RawListener::Accept()
{
    SOCKET accepted = INVALID_SOCKET;
    EXPECT_TRUE(PumpUntil([&] {
        if (accepted == INVALID_SOCKET)
            accepted = accept(socket_.Get(), nullptr, nullptr);
        return accepted != INVALID_SOCKET;
    })) << "Nobody connected";
    return RawPeer(SocketHandle(accepted));
}

} // namespace test
