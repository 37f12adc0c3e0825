// A host without a front panel that works until it is killed.
//
//   doomed_host serve SERIAL       runs the server with that receiver's settings
//   doomed_host record PORT FILE   runs the client, and records what the server on that loopback port sends

#include "simhost/host.h"
#include "tests/support/files.h"
#include "tests/support/wait.h"

namespace {

/// Should the test die first, this process does not stay for ever.
constexpr std::chrono::minutes Lifetime{5};

int Serve(const char* serial)
{
    const simhost::Plugin plugin(test::BuiltFile("Q5TevServer.dll"));
    simhost::Host host(serial);
    host.Start(plugin);
    return !test::PumpUntil([] { return false; }, Lifetime);
}

int Record(uint16_t port, const char* file)
{
    const simhost::Plugin plugin(test::BuiltFile("Q5DRMTevClient.dll"));
    simhost::Host host(link::DemoModeText);
    host.Start(plugin);
    host.ConnectTo("127.0.0.1", port);
    if (!test::PumpUntil([&] { return host.Peer().has_value(); }))
        return 1;

    link::TRecordRequest request{};
    platform::SetFieldText(request.FileName, file);
    host.Notify(link::notification::RecordRequest, link::AudioPoint, platform::BytesOf(request));
    return !test::PumpUntil([] { return false; }, Lifetime);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc == 3 && argv[1] == std::string_view("serve"))
        return Serve(argv[2]);
    if (argc == 4 && argv[1] == std::string_view("record"))
        return Record(static_cast<uint16_t>(std::atoi(argv[2])), argv[3]);
    return 2;
}
