/*
 * Gives a test a receiver of its own and clients that talk to it in frames. TestReceiver writes
 * its settings under a fresh serial before the host starts the plug-in, and the same serial later
 * finds the window and its log. A Visitor names its service first; after that, Ask numbers each
 * message so that the matching reply marks the end of the frames it collects.
 */
#include "tests/support/plugin_fixture.h"

#include "platform/text.h"

namespace test {
namespace {

// With process ID 0x1A2B the third call gives "T1A2B003". Test processes running side by side thus
// differ unless the low 16 bits of their IDs agree.
std::string NewSerial()
{
    static int count = 0;
    return platform::Format("T%04lX%03d", GetCurrentProcessId() & 0xFFFF, ++count);
}

BOOL CALLBACK CollectRichText(HWND child, LPARAM text)
{
    char name[32] = {};
    GetClassNameA(child, name, sizeof name);
    // Only the first eight characters count, so a class name with a version, such as RichEdit20A,
    // matches too.
    if (platform::EqualsNoCase(std::string_view(name, 8), "RichEdit"))
    {
        auto& result = *reinterpret_cast<std::string*>(text);
        // The extra byte takes the NUL. WM_GETTEXT reports the length without it, so the second
        // resize cuts it off.
        result.resize(SendMessageA(child, WM_GETTEXTLENGTH, 0, 0) + 1);
        result.resize(
            SendMessageA(child, WM_GETTEXT, result.size(), reinterpret_cast<LPARAM>(result.data())));
    }
    return TRUE;
}

} // namespace

std::string BlockOf(const Frame& frame)
{
    // By the layout of CallFrame, the block's size stands at offset 8 and the block itself at 12.
    return frame.payload.substr(12, frame.IntAt(8));
}

std::string Describe(const Frame& frame)
{
    if (frame.tag == "2")
        return platform::Format("text %d %s", frame.IntAt(-4), frame.payload.c_str());
    if (frame.tag != "16" && frame.tag != "64")
        return frame.tag;

    const std::string call =
        platform::Format("%s %d=%d", frame.tag == "16" ? "note" : "call", frame.IntAt(0), frame.IntAt(4));
    return frame.IntAt(8) == 0 ? call : call + " +" + std::to_string(frame.IntAt(8));
}

Lines Describe(const std::vector<Frame>& frames)
{
    Lines lines;
    for (const Frame& frame : frames)
        lines.push_back(Describe(frame));
    return lines;
}

Visitor::Visitor(uint16_t port, std::string_view protocol) : RawPeer(port)
{
    Send(protocol);
}

std::vector<Frame> Visitor::Ask(int id, int32_t code, int32_t value, std::string_view block)
{
    Send(CallFrame(id, code, value, block, ++sequence_));
    // The whole reply must match: result 0 and an empty block. A reply that differs is collected
    // like other frames, and the wait goes on.
    return ReadFramesUntil(ReplyFrame(id, sequence_, 0));
}

Lines Visitor::Call(int32_t code, int32_t value, std::string_view block)
{
    return Describe(Ask(64, code, value, block));
}

void Visitor::Post(int32_t code, int32_t value, std::string_view block)
{
    Send(CallFrame(64, code, value, block, ++sequence_));
}

TestReceiver::TestReceiver() : serial(NewSerial())
{
    platform::RegistryKey key = Key();
    key.WriteText("Addrress", "127.0.0.1");
    key.WriteInt("Port", port);
    key.WriteBool("AutoStart", true);
    key.WriteText("WorkingDir", folder.Path());
}

TestReceiver::~TestReceiver()
{
    RegDeleteKeyA(HKEY_CURRENT_USER, KeyPath().c_str());
}

std::string TestReceiver::KeyPath() const
{
    return "Software\\Kestrova Communications\\Q5 Tev Server\\" + serial;
}

HWND TestReceiver::Window() const
{
    return FindWindowA(nullptr, ("Q5 Tev Server - " + serial).c_str());
}

std::string TestReceiver::EventLog() const
{
    std::string text;
    if (const HWND window = Window())
        EnumChildWindows(window, CollectRichText, reinterpret_cast<LPARAM>(&text));
    return text;
}

bool TestReceiver::AwaitLogged(std::string_view text) const
{
    // Each poll reads the whole log again, so text logged before the call counts too.
    return PumpUntil([&] { return EventLog().find(text) != std::string::npos; });
}

void TestReceiver::AwaitStartup()
{
    ASSERT_TRUE(PumpUntil([&] { return host.AudioSelected(); }));
}

void TestReceiver::AwaitListening() const
{
    // Every later step would fail for want of a listener, with less to go on.
    ASSERT_TRUE(AwaitLogged("Server Socket bound to")) << "Not listening on " << port << ":\n" << EventLog();
}

Visitor TestReceiver::Join(std::string_view protocol) const
{
    Visitor client(port, protocol);
    client.AwaitFrame("49");
    client.Drain();
    return client;
}

void TestReceiver::Leave(Visitor& client)
{
    client.Close();
    ASSERT_TRUE(PumpUntil([&] { return !host.Peer(); }));
}

void PluginFixture::Start()
{
    ASSERT_NE(host.Start(plugin), link::NoInstance);
    AwaitStartup();
    AwaitListening();
}

} // namespace test
