#pragma once

// What stands around a plug-in in a long run: a demodulator that never rests, a client's host, a false
// server.

#include "link/messages.h"
#include "link/wave_format.h"
#include "simhost/tone.h"
#include "tests/support/plugin_fixture.h"

namespace test {

constexpr const char* ServerDll = "Q5TevServer.dll";
constexpr const char* ClientDll = "Q5DRMTevClient.dll";

/// The 32-bit tests may run on an emulated processor, so they do less.
constexpr int Scaled(int full, int emulated)
{
    return sizeof(void*) == 8 ? full : emulated;
}

/// Audio, spectra and status of the DRM demodulator from a thread of its own, faster than in real time.
class Broadcast
{
public:
    explicit Broadcast(simhost::Host& host);
    ~Broadcast() { stop_.Set(); }

private:
    platform::Event stop_;
    platform::Thread thread_;
};

/// A receiverless host in which the client's DLL has started, on the calling thread and with default
/// settings.
class ClientHost
{
public:
    ClientHost();
    ~ClientHost();

    /// Any thread.
    void Record(const std::string& path);

    const simhost::Plugin plugin{BuiltFile(ClientDll)};
    simhost::Host host{link::DemoModeText};
};

/// Empties the event log and any other text pane of a window. Any thread.
void ClearTextPanes(HWND window);

/// Waits until the other end has dealt with all that was sent, answering its calls meanwhile. False when it
/// closes the connection instead. `see` gets each frame that comes.
bool Settle(RawPeer& peer, const std::function<void(const Frame&)>& see = {});

/// Waits for a client, accepts its login and names a format.
RawPeer AdmitClient(RawListener& listener, const link::WaveFormat& format);

/// Sends audio in frames of a usual size.
void SendAudio(RawPeer& client, std::string_view stream);

/// Logs in to the DRM service of a server whose host has a `Broadcast`, and waits for audio.
Visitor TuneIn(uint16_t port, std::string_view password = {});

} // namespace test
