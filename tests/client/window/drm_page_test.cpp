/*
 * Feeds the client status packets through a false server and reads its four service tabs back as
 * plain strings. SendStatus wraps a packet, sends it and runs an exchange, so that Tabs can be
 * checked right after it. Each step builds on the captions that the one before it left.
 */
#include "link/drm_records.h"
#include "tests/client/fixture/false_server.h"

namespace test {
namespace {

using testing::ElementsAre;

class ClientDrm : public ConnectedClientFixture
{
protected:
    /// Each tab's caption, with a dash in front when it is disabled.
    std::vector<std::string> Tabs() const
    {
        std::vector<std::string> tabs;
        for (const client::DrmPage::ServiceView& view : Form().drm.views)
            tabs.push_back((view.tab->GetEnabled() ? "" : "-") + view.tab->GetCaption());
        return tabs;
    }

    void SendStatus(platform::ByteView packet)
    {
        server.Notify(3603, 102, Raw(link::BuildDemodMessage({"Server", 102, packet})));
        server.Exchange();
    }
};

TEST_F(ClientDrm, TabsFollowTheirServicesUntilTheConnectionCloses)
{
    EXPECT_THAT(Tabs(), ElementsAre("N/A", "-N/A", "N/A", "-N/A"));

    const link::DrmService radio{.Flags = link::DrmService::HasAudio, .Label = "Radio"};
    // The first byte counts the records, here 2. Kind 13 is followed by the index of its service,
    // so 1 changes the second tab.
    SendStatus(platform::ByteWriter()
                   .Byte(2)
                   .Byte(1)
                   .Write(link::DrmSignal{.Sync = 1})
                   .Byte(13)
                   .Byte(1)
                   .Write(radio)
                   .View());
    EXPECT_THAT(Tabs(), ElementsAre("N/A", "Service 2", "N/A", "-N/A"));
    EXPECT_EQ(Form().drm.views[1].values[0]->GetCaption(), "Radio ( Audio )");

    // An empty service for index 0 disables the first tab; the second keeps its caption because
    // this packet does not name it.
    SendStatus(platform::ByteWriter().Byte(1).Byte(13).Byte(0).Write(link::DrmService{}).View());
    EXPECT_THAT(Tabs(), ElementsAre("-N/A", "Service 2", "N/A", "-N/A"));

    server.HangUp();
    AwaitDisconnected();
    EXPECT_THAT(Tabs(), ElementsAre("-N/A", "-N/A", "-N/A", "-N/A"));
}

} // namespace
} // namespace test
