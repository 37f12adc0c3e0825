#pragma once

#include "platform/bytes.h"
#include "platform/window_thread.h"

namespace client {

/// Brings the host's notifications for one instance, in order, to the thread that made it.
///
/// One from another thread is copied and posted, so the host never waits for a window that may be waiting for
/// the host. There are two exceptions, each with a time limit: a scanner request waits for its answer, and
/// closing the instance waits until that is done, because the host may unload the library next.
class HostInbox
{
public:
    /// May destroy the inbox. The data of `notification::RadioInfo` is a whole record, relocated.
    using Handler = std::function<void(int32_t code, int32_t value, platform::ByteSpan data)>;

    /// Any thread. Goes to the newest open inbox with this id, if there is one.
    static void Deliver(int32_t id, int32_t code, int32_t value, platform::ByteSpan data);

    explicit HostInbox(Handler handler);
    ~HostInbox() { Close(); }

    void Open(int32_t id);

    /// Nothing is handled afterwards, not even what had been posted.
    void Close();

    /// Handles now what other threads have posted so far.
    void CatchUp();

private:
    struct Parcel;

    void Handle(int32_t code, int32_t value, platform::ByteSpan data);
    void HandleInTurn(int32_t code, int32_t value, platform::ByteSpan data);
    void Post(int32_t code, int32_t value, std::shared_ptr<Parcel> parcel);

    Handler handler_;
    int32_t id_ = 0;
    bool open_ = false;
    bool catchingUp_ = false;
    platform::WindowThread thread_;
    platform::MessageWindow closer_;
    platform::Lifetime lifetime_;
};

} // namespace client
