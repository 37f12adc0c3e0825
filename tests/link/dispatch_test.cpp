/*
 * Sends single frames to a connection and checks which of them become host commands, which are
 * answered, and which are dropped or refused. Exchange delivers a batch and returns the frames
 * that came back, while the simulated host records the commands it was given and the owner the
 * messages posted to it. What a frame may do depends on the role of the receiving end, the login,
 * whether the settings have been sent, and the owner's lock mask. Payloads with lengths or
 * pointers are checked against their real size before the host sees them.
 */
#include "link/radio_info.h"
#include "tests/link/fixtures.h"

namespace link {
namespace {

// A locked notification gets this text in place of its reply; a locked request gets it in front of
// a reply with NotAvailable.
const Frame LockedText = TextFrame("This parameter is locked.", 4);

std::string DemodMessage(int32_t length, std::string_view payload)
{
    // The header takes 128 + 4 + 4 = 136 bytes. The length is passed separately from the payload
    // so that the two can disagree.
    return std::string(128, '\0') + Int(101) + Int(length) + std::string(payload);
}

/// A record of 420 bytes at `address`, whose first and last pointer fields point to the given offsets.
std::string RadioRecord(uint32_t address, uint32_t first = 400, uint32_t last = 419)
{
    std::string record(420, '\0');
    record.replace(0, 4, Int(420)).replace(76, 16, "SERIAL9876543210");
    // The last pointer occupies bytes 384 to 387, so a record needs at least 388 bytes to hold it.
    // The default offset 419 points to the very last byte of 420.
    return record.replace(172, 4, Raw(address + first)).replace(384, 4, Raw(address + last));
}

TEST_F(ServerEnd, BeforeTheLoginNothingElseIsExecuted)
{
    owner.password = "Secret";
    connection->SetAuthenticated(false);
    int logins = 0;
    connection->OnAuthenticated = [&](CQ5SocketLite& sender) { logins += sender.IsAuthenticated(); };
    connection->SendNotification(2304, 1);
    // Without a login the call returns 0 at once. Neither it nor the notification above shows up
    // among the frames below.
    EXPECT_EQ(connection->CallRemote(true, 5), 0);

    // Frames 1 to 3 come before a login and get no answer. "secret" differs in case and "Secret!"
    // is longer, so both fail; that is one short of the three failures that close a connection.
    // Call 8 is answered because the login came before it.
    EXPECT_THAT(Exchange({CallFrame(16, 2048, 1, "", 1), CallFrame(17, 2049, 1, "", 2),
                          CallFrame(64, 1, 1, "", 3), LoginFrame("secret", 4), LoginFrame("Secret!", 5),
                          LoginFrame("Secret", 6), LoginFrame("Secret", 7), CallFrame(64, 1, 1, "", 8)}),
                ElementsAre(LoginReplyFrame(4, 0), LoginReplyFrame(5, 0), LoginReplyFrame(6, 1),
                            LoginReplyFrame(7, 1), ReplyFrame(64, 8, 0)));
    // Logging in again while already logged in raises the event a second time.
    EXPECT_EQ(logins, 2);
    EXPECT_THAT(host.Calls().All(), IsEmpty());
}

TEST_F(ServerEnd, AnEmptyPasswordAdmitsEverybodyAndAMissingOneNobody)
{
    EXPECT_THAT(Exchange({LoginFrame("anything", 1)}), ElementsAre(LoginReplyFrame(1, 1)));
    // No password at all is different from an empty one: now even an empty login is refused.
    owner.password.reset();
    EXPECT_THAT(Exchange({LoginFrame("", 2)}), ElementsAre(LoginReplyFrame(2, 0)));
}

TEST_F(ServerEnd, ThirdWrongPasswordClosesTheConnectionAndEndsTheGuessing)
{
    // The fourth guess would be right, but the third wrong one closes the connection first. The
    // guesses behind it may have been received already and must not be tried.
    owner.password = "4";
    connection->SetAuthenticated(false);
    std::string guesses;
    for (int guess = 1; guess <= 100; ++guess)
        guesses += LoginFrame(std::to_string(guess), guess).Wire();
    peer.Send(guesses);

    // Comparing all bytes up to the close shows that there is no fourth reply.
    EXPECT_EQ(peer.ReadUntilClosed(),
              LoginReplyFrame(1, 0).Wire() + LoginReplyFrame(2, 0).Wire() + LoginReplyFrame(3, 0).Wire());
    EXPECT_FALSE(connection->IsAuthenticated());
}

TEST_F(ClientEnd, WithoutAnOwnerALoginIsRememberedAndOnlyAPingIsAnswered)
{
    connection->SetAuthenticated(false);
    EXPECT_THAT(Exchange({LoginFrame("early", 1), {"Y52", ""}, {"I51", ""}}), IsEmpty());
    // The password is kept although the login itself got no reply.
    EXPECT_EQ(connection->rememberedPassword, "early");
}

TEST_F(ClientEnd, APeersLastMessagesAreExecutedBeforeItsCloseIsReported)
{
    std::vector<std::string> seen;
    connection->OnServerMessage = [&](CQ5SocketLite&, const std::string& text, int32_t code) {
        seen.push_back(text + std::to_string(code));
    };
    connection->OnSessionClosed = [&](CBaseServerSocket&, int) { seen.emplace_back("closed"); };
    // The first message is larger than the receive buffer, and the pings are answered to a peer
    // that closes right away. Neither may keep the text behind them from being executed.
    peer.Send(Frame{"48", std::string(30'000, 'x')}.Wire() + PingFrame().Wire() + PingFrame().Wire() +
              TextFrame("Busy", 1).Wire());
    peer.Close();

    ASSERT_TRUE(PumpUntil([&] { return connection->IsClosed(); }));
    // The order counts: the close is reported after the last message.
    EXPECT_THAT(seen, ElementsAre("Busy1", "closed"));
}

TEST_F(ServerEnd, ACloseFromAnotherThreadStopsTheDispatcherAtOnce)
{
    connection->OnRemoteCall = [&](CQ5SocketLite& sender, int32_t, int32_t, platform::ByteView) {
        platform::Thread().Start([&] { sender.Disconnect(); });
        return 0;
    };
    // Both frames arrive together. After the first handler's disconnect, the first call gets no
    // reply and the second must not reach the host.
    peer.Send(CallFrame(64, 1, 0, "", 1).Wire() + CallFrame(17, 2049, 1, "", 2).Wire());
    EXPECT_EQ(peer.ReadUntilClosed(), "");
    EXPECT_THAT(host.Calls().All(), IsEmpty());
}

TEST_F(ServerEnd, TheHostMayDestroyTheConnectionThatCallsIt)
{
    // The connection is destroyed while its own call into the host is still on the stack, so
    // nothing of it may be used after that call returns.
    host.Listen([&](auto...) { connection.reset(); });
    peer.Send(CallFrame(16, 2048, 1, "", 1).Wire() + CallFrame(16, 2304, 1, "", 2).Wire());
    EXPECT_EQ(peer.ReadUntilClosed(), "");
    // The first frame's command was given; the second frame, though already sent, was not
    // executed.
    EXPECT_EQ(host.Calls().Commands(), (Commands{{2049, 1}}));
}

TEST_F(ServerEnd, EachItemBecomesItsCommandUnlessItsOwnBitIsLocked)
{
    // Each row holds the item of a notification, the host command it turns into and the lock bit
    // that stops it. A bit of 0 means that no lock applies.
    constexpr std::array<int32_t, 3> Items[] = {{256, 0, 0x001},     {2048, 2049, 0x002}, {2304, 2304, 0x040},
                                                {2817, 2816, 0x100}, {2821, 2819, 0},     {3073, 3329, 0x008},
                                                {3074, 3328, 0x008}, {3328, 2306, 0x020}, {3329, 3584, 0x004},
                                                {3330, 3585, 0},     {3331, 3840, 0x020}, {3332, 4096, 0x002},
                                                {3333, 4363, 0x200}, {3334, 3586, 0},     {3336, 3588, 0x400},
                                                {3584, 4352, 0x080}, {3585, 4353, 0x080}, {3590, 4358, 0}};
    for (const auto& [item, code, bit] : Items)
    {
        SCOPED_TRACE(item);
        host.Calls().Clear();
        owner.posted.clear();
        host.AlwaysAnswer(code, 77);

        // Locks everything except the item's own bit, which must not matter. For a bit of 0 this
        // sets the whole mask.
        owner.lockMask = ~bit;
        EXPECT_THAT(Exchange({CallFrame(16, item, 5, "data", 1)}), ElementsAre(ReplyFrame(16, 1, 77)));
        if (bit != 0)
        {
            owner.lockMask = bit;
            EXPECT_THAT(Exchange({CallFrame(16, item, 6, "", 2)}), ElementsAre(LockedText));
            // The owner is told which connection tried to change which item.
            EXPECT_THAT(owner.posted,
                        ElementsAre(Posted(0x8002, reinterpret_cast<WPARAM>(connection.get()), item)));
        }
        // The same command sent directly as a request is stopped by the same bit, and the reply
        // returns the data unchanged. Command 3840 is left out because as a request it is not
        // subject to the lock.
        if (bit != 0 && code != 3840)
        {
            EXPECT_THAT(Exchange({CallFrame(17, code, 7, "ab", 3)}),
                        ElementsAre(LockedText, ReplyFrame(17, 3, NotAvailable, "ab")));
        }
        // Of the exchanges above, the unlocked one alone reached the host, with its value 5 and
        // its data.
        ASSERT_EQ(host.Calls().Commands(), (Commands{{code, 5}}));
        EXPECT_EQ(Raw(host.Calls().Last(code)->data), "data");
    }
}

TEST_F(ServerEnd, UnlistedAndEarlyNotificationsHaveNoEffect)
{
    // Items without a command are dropped without even a reply.
    EXPECT_THAT(Exchange({CallFrame(16, 2816, 1, "", 1), CallFrame(16, 3335, 1, "", 2)}), IsEmpty());
    connection->SetSettingsSent(false);
    // Until the settings have been sent, a listed item is answered with 0 but not passed to the
    // host.
    EXPECT_THAT(Exchange({CallFrame(16, 2048, 1, "", 3)}), ElementsAre(ReplyFrame(16, 3, 0)));
    EXPECT_THAT(host.Calls().All(), IsEmpty());
}

TEST_F(ClientEnd, TheSquelchStateIsAppliedWithoutAnAnswer)
{
    host.SetItem(2817, 7, platform::TextBytes(std::string(28, 's')));
    host.AlwaysAnswer(2818, 0);
    EXPECT_THAT(Exchange({CallFrame(16, 2818, 1, "", 1), CallFrame(16, 2818, 0, "", 2)}), IsEmpty());
    // Without the stored item there is no state to work from, so the third notification leads to
    // no command.
    host.RemoveItem(2817);
    EXPECT_THAT(Exchange({CallFrame(16, 2818, 0, "", 3)}), IsEmpty());

    // With a stored value of 7, a notification of 1 becomes the argument 0 and one of 0 becomes 6.
    ASSERT_EQ(host.Calls().Commands(), (Commands{{2818, 0}, {2818, 6}}));
    // The block passed on has the item's size of 28 bytes but is all zeros, not the stored text.
    EXPECT_EQ(host.Calls().Last(2818)->data, platform::Bytes(28));
    EXPECT_EQ(host.Calls().Last(16386)->size, 28);
}

TEST_F(ServerEnd, AClientCannotMoveALockedSquelch)
{
    host.SetItem(2817, 7, platform::TextBytes(std::string(28, 's')));
    host.AlwaysAnswer(2818, 0);
    // 3455 is 0xD7F, which includes the bit 0x100 that guards the squelch.
    owner.lockMask = 3455;
    EXPECT_THAT(Exchange({CallFrame(16, 2818, 0, "", 1)}), ElementsAre(LockedText));
    EXPECT_THAT(host.Calls().All(), IsEmpty());
    // Unlike the items in the table above, this refusal is not posted to the owner.
    EXPECT_THAT(owner.posted, IsEmpty());

    // With the other bits locked and 0x100 free, the change goes through.
    owner.lockMask = ~0x100u;
    EXPECT_THAT(Exchange({CallFrame(16, 2818, 0, "", 2)}), IsEmpty());
    EXPECT_EQ(host.Calls().Commands(), (Commands{{2818, 6}}));
}

TEST_F(ServerEnd, ARequestForSingleSpectraIsNeverLocked)
{
    // This mask contains 0x20, which stops the notification for the same command. The request just
    // switches a mode of the connection and does not reach the host, so it passes.
    owner.lockMask = 3455;
    EXPECT_THAT(Exchange({CallFrame(17, 3840, 1, "", 1)}), ElementsAre(ReplyFrame(17, 1, 0)));
    EXPECT_TRUE(connection->IsSingleSpectrumMode());
    EXPECT_THAT(Exchange({CallFrame(17, 3840, 0, "", 2)}), ElementsAre(ReplyFrame(17, 2, 0)));
    EXPECT_FALSE(connection->IsSingleSpectrumMode());
    EXPECT_THAT(host.Calls().All(), IsEmpty());
}

TEST_F(ServerEnd, OnlyAWholePluginMessageReachesTheHostOrTheEvent)
{
    const std::string whole = DemodMessage(2, "ok");
    const auto offer = [&](int id) {
        // The two kinds of frame carry the message under different codes but have to give the same
        // result, which is read from the single reply.
        return Exchange({CallFrame(id, id == 16 ? 3603 : 4365, 9, whole, 1)}).at(0).IntAt(8);
    };
    const auto offerBroken = [&] {
        // In turn: nothing, one byte less than the header, a length of 3 with two bytes present, a
        // negative length, and one so large that adding the header would overflow 32 bits.
        for (const std::string& cut : {std::string(), whole.substr(0, 135), DemodMessage(3, "ok"),
                                       DemodMessage(-1, "ok"), DemodMessage(INT32_MAX, "ok")})
            EXPECT_THAT(Exchange({CallFrame(16, 3603, 0, cut, 2), CallFrame(17, 4365, 0, cut, 3)}),
                        ElementsAre(ReplyFrame(16, 2, NotAvailable), ReplyFrame(17, 3, NotAvailable, cut)));
    };

    // These messages are exempt from waiting for the settings, unlike ordinary notifications.
    connection->SetSettingsSent(false);
    host.AlwaysAnswer(4365, 11);
    offerBroken();
    EXPECT_EQ(offer(16), 11);
    EXPECT_EQ(offer(17), 11);

    // Once this handler is set, it receives the message in place of the host, and its result is
    // the reply.
    connection->OnDemodMessage = [&](CQ5SocketLite&, platform::ByteView message) {
        EXPECT_EQ(Raw(message), whole);
        return 12;
    };
    offerBroken();
    EXPECT_EQ(offer(16), 12);
    // Both commands date from before the handler was set; the broken messages and the later ones
    // left no trace.
    EXPECT_EQ(host.Calls().Commands(), (Commands{{4365, 9}, {4365, 9}}));
}

TEST_F(ServerEnd, RequestsCannotPassPointersOrPathsNorStartALockedDemodulator)
{
    host.AlwaysAnswer(16897, 1);
    owner.lockMask = 0x800;
    // The first two are refused without the lock text, so the lock is not what stops them. The
    // third depends on the bit 0x800 and is announced as locked.
    EXPECT_THAT(Exchange({CallFrame(17, 16390, 0, "p", 1), CallFrame(17, 4364, 3, "f", 2),
                          CallFrame(17, 16897, 0, "d", 3)}),
                ElementsAre(ReplyFrame(17, 1, NotAvailable, "p"), ReplyFrame(17, 2, NotAvailable, "f"),
                            LockedText, ReplyFrame(17, 3, NotAvailable, "d")));
    EXPECT_THAT(host.Calls().All(), IsEmpty());

    // Clearing that one bit is enough for the request to reach the host, even with all the others
    // set.
    owner.lockMask = ~0x800u;
    EXPECT_THAT(Exchange({CallFrame(17, 16897, 0, "d", 4)}), ElementsAre(ReplyFrame(17, 4, 1, "d")));
}

TEST_F(ServerEnd, AHostExceptionIsShownAndStillAnswered)
{
    host.Answer(9000, [](int32_t, platform::ByteSpan) -> int32_t { throw std::runtime_error("host"); });
    std::string shown;
    // The error box is modal and holds up the exchange, but its own loop still delivers timer
    // messages, so this window can find the box, read its text and close it.
    const platform::MessageWindow dismisser([&](UINT, WPARAM, LPARAM) {
        char text[100] = "";
        // #32770 is the window class of dialogs, and 0xFFFF is the identifier of the text in a
        // message box.
        if (const HWND box = FindWindowA("#32770", "Error");
            box && GetDlgItemTextA(box, 0xFFFF, text, sizeof text))
        {
            shown = text;
            EndDialog(box, IDOK);
        }
    });
    // Has to run before the exchange, which does not return while the box is open.
    SetTimer(dismisser.Handle(), 1, 50, nullptr);

    EXPECT_THAT(Exchange({CallFrame(17, 9000, 0, "", 1)}), ElementsAre(ReplyFrame(17, 1, NotAvailable)));
    EXPECT_EQ(shown, "Exception in ULX Server!");
}

TEST_F(ServerEnd, WhatOnlyAServerSendsIsDropped)
{
    const WaveFormat pcm = InitPcmFormat(8000, 1, 16);
    const Frame format{"49", Block(Raw(pcm.Bytes()))};

    // Before it has an owner, a connection can be talked into decoding.
    connection->SetOwner(nullptr);
    // The decoder's acceptance shows that the format is sound, so what is dropped below is not
    // dropped for being malformed.
    EXPECT_THAT(Exchange({format}), ElementsAre(Frame{"50", "\x01"}));
    connection->SetOwner(&owner);
    // Set after the owner is back, so any call of these events counts as a failure.
    connection->OnAudioData = [](auto&&...) { ADD_FAILURE(); };
    connection->OnFormatChanged = [](auto&&...) { ADD_FAILURE(); };

    // A radio record, a spectrum, a format and audio are all ignored by a server, even though a
    // format was accepted earlier.
    EXPECT_THAT(Exchange({CallFrame(18, 16390, 0x1000, RadioRecord(0x1000), 1),
                          {"32", Int(1) + Block("a") + Int(2) + Block("b")},
                          format,
                          {"A1", "audio!"}}),
                IsEmpty());
    EXPECT_THAT(host.Calls().All(), IsEmpty());
}

TEST_F(ClientEnd, RequestsAndUnsoundRadioRecordsAreDropped)
{
    const auto radio = [](const std::string& record) { return CallFrame(18, 16390, 0x1000, record, 1); };
    // After a request and a wrong code come the bad records: a last pointer one byte past the end,
    // a first pointer one byte before the start, one byte more than the stated 420, a consistent
    // 387 bytes that cut the last pointer short, and an empty one.
    EXPECT_THAT(
        Exchange({CallFrame(17, 2049, 1, "", 1), CallFrame(18, 4364, 0x1000, RadioRecord(0x1000), 1),
                  radio(RadioRecord(0x1000, 400, 420)), radio(RadioRecord(0x1000, -1)),
                  radio(RadioRecord(0x1000) + "x"), radio(Int(387) + std::string(383, '\0')), radio("")}),
        IsEmpty());
    EXPECT_THAT(host.Calls().All(), IsEmpty());
}

TEST_F(ClientEnd, ARadioRecordIsRelocatedAndRenamed)
{
    // 0xFFFFFF00 + 400 becomes 0x90 in 32 bits, so offsets have to be computed with wrapping
    // subtraction and not by comparing addresses.
    constexpr uint32_t Address = 0xFFFFFF00; // Its pointers wrap.
    host.Answer(16390, [](int32_t, platform::ByteSpan record) {
        // The pointers must now refer to the place where the host finds the record. The new name
        // and its terminator cover 14 of the serial's 16 bytes, and the final "10" stays.
        EXPECT_EQ(Raw(record),
                  RadioRecord(RadioInfoAddress(record.data())).replace(76, 14, Text("Remote Client")));
        return 0;
    });
    EXPECT_THAT(Exchange({CallFrame(18, 16390, static_cast<int32_t>(Address), RadioRecord(Address), 1)}),
                IsEmpty());
    // The sender's address means nothing here, so the host is given 0 in its place.
    EXPECT_EQ(host.Calls().Commands(), (Commands{{16390, 0}}));
}

} // namespace
} // namespace link
