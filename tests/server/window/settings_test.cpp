#include "server/window/settings.h"
#include "tests/support/plugin_fixture.h"

namespace test {
namespace {

using server::Settings;
using testing::HasSubstr;
using testing::Not;

class ServerSettings : public PluginFixture
{
protected:
    bool Admits(std::string_view password)
    {
        Visitor client(port, "Q5RXTev-DRM-PROTOCOL");
        client.AwaitFrame("49");
        client.Send(LoginFrame(password, 7));
        const bool admitted = client.AwaitFrame("65535") == LoginReplyFrame(7, 1);
        Leave(client);
        return admitted;
    }
};

TEST_F(ServerSettings, ReceiverWithoutAKeyGetsTheDefaults)
{
    const Settings settings = Settings::Load("NO-KEY");
    EXPECT_EQ(settings.address + ":" + std::to_string(settings.port), "0.0.0.0:3300");
    EXPECT_EQ(settings.password, "");
    EXPECT_EQ(settings.loggingInterval, 0);
    EXPECT_THAT(settings.signalLog.folder, testing::EndsWith("\\Kestrova\\TevLog"));
    EXPECT_EQ(Settings::Load(serial).loggingInterval, 1);
}

TEST_F(ServerSettings, EveryValueSurvivesARun)
{
    const std::pair<const char*, int32_t> numbers[] = {
        {"StreamingEnabled", 0},
        {"HideApp", 0},
        {"SysTray", 1},
        {"Topmost", 1},
        {"LoggingEnabled", 1},
        {"LoggingInterval", 7200},
        {"LockFlags", 3455},
        {"DRMLoggingEnabled", 1},
        {"LogTimeLimitEnabled", 1},
        {"LogTimeLimitVal", 3},
        {"LogSizeLimitEnabled", 1},
        {"LogSizeLimitVal", 4},
        {"AutoDisconnect", 1},
        {"AutoDisconnectTimeout", 5},
        {"SaveEventLog", 1},
        {"LimitEventLogSize", 1},
        {"EventLogSizeLimitMB", 6},
        {"AutoStart", 1},
        {"Port", port},
    };
    const platform::Bytes pcm = Hex("0100 0100 401f0000 803e0000 0200 1000 0000");
    const platform::Bytes aLaw = Hex("0600 0100 401f0000 401f0000 0100 0800 0000");
    for (const auto& [name, value] : numbers)
        Key().WriteInt(name, value);
    Key().WriteText("EventLogSaveDir", folder.Path());
    Key().WriteBinary("SamplingFormat", pcm);
    Key().WriteBinary("StreamingFormat", aLaw);

    Start();
    EXPECT_EQ(host.Calls().Last(16389)->value, 1);
    EXPECT_TRUE(GetWindowLongA(Window(), GWL_EXSTYLE) & WS_EX_TOPMOST);
    RegDeleteKeyA(HKEY_CURRENT_USER, KeyPath().c_str());
    host.Close();

    for (const auto& [name, value] : numbers)
        EXPECT_EQ(Key().ReadInt(name), value) << name;
    EXPECT_EQ(Key().ReadText("Addrress"), "127.0.0.1");
    EXPECT_EQ(Key().ReadText("WorkingDir"), folder.Path());
    EXPECT_EQ(Key().ReadText("EventLogSaveDir"), folder.Path());
    EXPECT_EQ(Key().ReadBinary("SamplingFormat"), pcm);
    EXPECT_EQ(Key().ReadBinary("StreamingFormat"), aLaw);
    EXPECT_EQ(Settings::Load(serial).password, "");
    EXPECT_THAT(LoadText(folder / (serial + "\\Tev_Event_Log.txt")), HasSubstr("Logging stopped."));
}

TEST_F(ServerSettings, ValuesOfTheWrongTypeOrSizeAreSkipped)
{
    Key().WriteText("Port", "4000");
    Key().WriteBinary("SamplingFormat", Hex("0100 0100 401f0000 803e0000 0200 1000 0000 00"));
    Key().WriteBinary("StreamingFormat", Hex("1100 0100 401f0000 d70f0000 0001 0400 0200 f9"));
    Key().WriteInt("LockFlags", 3455);

    const Settings settings = Settings::Load(serial);
    EXPECT_EQ(settings.port, 3300);
    EXPECT_FALSE(settings.samplingFormat);
    EXPECT_FALSE(settings.streamingFormat);
    EXPECT_EQ(settings.lockFlags, 3455);
}

TEST_F(ServerSettings, ClearPasswordWorksAndIsStoredProtectedFromThenOn)
{
    Key().WriteText("Password", "open sesame");
    for (int run = 0; run < 2; ++run)
    {
        Start();
        EXPECT_FALSE(Admits("Open sesame"));
        EXPECT_TRUE(Admits("open sesame"));
        host.Close();
        EXPECT_THAT(Raw(Key().ReadBinary("Password").value()), Not(HasSubstr("sesame")));
    }
}

TEST_F(ServerSettings, UnreadablePasswordAdmitsNobodyAndStaysStored)
{
    Key().WriteBinary("Password", Hex("01020304"));
    Start();

    EXPECT_THAT(EventLog(), HasSubstr("password cannot be read"));
    EXPECT_FALSE(Admits(""));
    host.Close();
    EXPECT_EQ(Key().ReadBinary("Password"), Hex("01020304"));

    Key().WriteInt("Password", 0);
    EXPECT_FALSE(Settings::Load(serial).password);
}

TEST_F(ServerSettings, HostMovesTheListenerOffABusyPort)
{
    const RawListener squatter;
    Key().WriteInt("Port", squatter.Port());
    ASSERT_NE(host.Start(plugin), link::NoInstance);
    AwaitStartup();
    EXPECT_THAT(EventLog(),
                HasSubstr("Failed to bind server socket, interface [127.0.0.1] not present or port " +
                          std::to_string(squatter.Port()) + " allready in use."));

    host.Notify(16395, 0, platform::Bytes(129));
    EXPECT_THAT(EventLog(), Not(HasSubstr("bound")));

    platform::Thread other;
    other.Start([&] { host.ListenOn("127.0.0.1", port); });
    ASSERT_TRUE(AwaitLogged("bound"));
    JoinDrm();
    host.Close();
    EXPECT_EQ(Key().ReadInt("Port"), port);
}

} // namespace
} // namespace test
