/*
 * Builds the connection ends that the link tests share and swaps frames with them. An end is set
 * up as already logged in, so that tests can begin with commands, and is then joined over loopback
 * to a raw peer or to another end. Exchange relies on a ping to tell when the connection has run
 * all it was sent.
 */
#include "tests/link/fixtures.h"

#include "tests/support/files.h"

namespace link {

WaveFormat ImaAdpcm()
{
    return *WaveFormat::FromBytes(Hex("1100 0100 401f0000 d70f0000 0001 0400 0200 f901"));
}

End::End(Role role)
{
    if (role == Role::Server)
        connection->SetOwner(&owner);
    connection->SetAuthenticated(true);
    connection->SetSettingsSent(true);
    connection->OnDataAvailable = [this](CBaseServerSocket&, int) { connection->ReceiveCommands(); };
}

RawPeer AgainstRawPeer::Dial()
{
    connection->ConnectTo("127.0.0.1", listener.Port());
    RawPeer accepted = listener.Accept();
    EXPECT_TRUE(PumpUntil([&] { return connection->IsConnected(); }));
    return accepted;
}

Frames AgainstRawPeer::Exchange(const Frames& frames)
{
    std::string bytes;
    for (const Frame& frame : frames)
        bytes += frame.Wire();

    // A ping marks the end in both directions. A client returns it; a server only takes note.
    connection->linkCheck.NotePingSent();
    peer.Send(bytes + PingFrame().Wire());
    // Once pingWaiting clears, the frames ahead of the ping have been run; the server's own ping
    // then gives ReadFramesUntil its end.
    if (connection->GetOwner())
    {
        EXPECT_TRUE(PumpUntil([&] { return !connection->linkCheck.pingWaiting; }));
        PumpMessages();
        connection->SendPing();
    }
    return peer.ReadFramesUntil(PingFrame());
}

BothEnds::BothEnds()
{
    platform::TWSocket listener;
    listener.OnSessionAvailable = [&](int) { server.connection->Dup(listener.Accept()); };
    listener.SetAddr("127.0.0.1");
    EXPECT_TRUE(listener.Listen());
    client.connection->ConnectTo("127.0.0.1", listener.GetLocalPort());
    EXPECT_TRUE(
        PumpUntil([&] { return server.connection->IsConnected() && client.connection->IsConnected(); }));
}

} // namespace link
