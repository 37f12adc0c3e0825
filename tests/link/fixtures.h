#pragma once

#include "link/protocol_connection.h"
#include "simhost/host.h"
#include "tests/support/raw_peer.h"
#include "tests/support/wait.h"

#include <gmock/gmock.h>

#include <tuple>

namespace link {

using namespace test;
using testing::ElementsAre;
using testing::IsEmpty;

using Frames = std::vector<Frame>;
using Posted = std::tuple<UINT, WPARAM, LPARAM>;

/// 8000 Hz mono; 505 samples, or 1010 bytes of PCM, make a block of 256 bytes.
WaveFormat ImaAdpcm();

/// The host's commands, for comparing with a list.
using Commands = std::vector<simhost::CodeAndValue>;

struct Owner : ConnectionOwner
{
    std::optional<std::string> password = "";
    uint32_t lockMask = 0;
    std::vector<Posted> posted;
    platform::MessageWindow window{
        [this](UINT message, WPARAM wParam, LPARAM lParam) { posted.emplace_back(message, wParam, lParam); }};

    std::optional<std::string> GetPassword() const override { return password; }
    uint32_t GetLockMask() const override { return lockMask; }
    HWND GetWindowHandle() const override { return window.Handle(); }
};

enum class Role
{
    Server,
    Client,
};

/// A trusting connection with a host of its own, wired as a plug-in would wire it.
struct End
{
    explicit End(Role role);

    simhost::Host host;
    Owner owner;
    std::unique_ptr<CQ5SocketLite> connection = std::make_unique<CQ5SocketLite>(host.Link());
};

/// An end that talks to a raw peer.
class AgainstRawPeer : public testing::Test, protected End
{
protected:
    explicit AgainstRawPeer(Role role) : End(role), peer(Dial()) {}

    RawPeer Dial();

    /// Sends the frames in one piece, and returns all that the connection has sent once it has run them.
    Frames Exchange(const Frames& frames = {});

    RawListener listener;
    RawPeer peer;
};

struct ServerEnd : AgainstRawPeer
{
    ServerEnd() : AgainstRawPeer(Role::Server) {}
};

struct ClientEnd : AgainstRawPeer
{
    ClientEnd() : AgainstRawPeer(Role::Client) {}
};

/// A client that has dialled a server.
class BothEnds : public testing::Test
{
protected:
    BothEnds();

    End server{Role::Server};
    End client{Role::Client};
};

} // namespace link
