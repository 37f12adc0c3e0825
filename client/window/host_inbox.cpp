#include "client/window/host_inbox.h"

#include "link/plugin_support.h"
#include "link/protocol_limits.h"
#include "link/radio_info.h"

#include <optional>

namespace client {
namespace {

using namespace std::chrono_literals;
namespace notification = link::notification;

/// The wait for the server, and a little for the window's thread to begin it.
constexpr auto ScannerTimeLimit = link::ReplyTimeout + 1s;

platform::CriticalSection listLock;
std::vector<HostInbox*> openInboxes; // The newest first.

} // namespace

/// A notification's data on its way to the window's thread.
struct HostInbox::Parcel
{
    Parcel(int32_t code, platform::ByteView original) : data(original.begin(), original.end())
    {
        if (code == notification::RadioInfo)
            link::RelocateRadioInfo(data, link::RadioInfoAddress(data.data()) -
                                              link::RadioInfoAddress(original.data()));
        if (code == notification::SingleSpectrum)
            handled.emplace();
    }

    platform::Bytes data;
    std::optional<platform::Event> handled; ///< Only when the sender waits.
};

void HostInbox::Deliver(int32_t id, int32_t code, int32_t value, platform::ByteSpan data)
{
    std::unique_lock lock(listLock);
    const auto found = std::ranges::find(openInboxes, id, &HostInbox::id_);
    if (found == openInboxes.end())
        return;
    HostInbox& inbox = **found;

    // Only its own thread destroys an inbox. Any other must be done with it before the lock goes.
    if (inbox.thread_.IsCurrent())
    {
        lock.unlock();
        inbox.HandleInTurn(code, value, data);
    }
    else if (code == notification::CloseInstance)
    {
        const HWND closer = inbox.closer_.Handle();
        lock.unlock();
        platform::SendOrPost(closer, WM_USER, link::CloseLimit);
    }
    else
    {
        const auto parcel = std::make_shared<Parcel>(code, data);
        inbox.Post(code, value, parcel);
        lock.unlock();
        if (parcel->handled && parcel->handled->Wait(ScannerTimeLimit))
            std::ranges::copy(parcel->data, data.begin());
    }
}

HostInbox::HostInbox(Handler handler)
    : handler_(std::move(handler)),
      closer_([this](UINT, WPARAM, LPARAM) { HandleInTurn(notification::CloseInstance, 0, {}); })
{}

void HostInbox::Open(int32_t id)
{
    const platform::Lock lock(listLock);
    id_ = id;
    openInboxes.insert(openInboxes.begin(), this);
    open_ = true;
}

void HostInbox::Close()
{
    const platform::Lock lock(listLock);
    std::erase(openInboxes, this);
    open_ = false;
}

void HostInbox::CatchUp()
{
    // Each notification may make the host send another; without this a backlog would nest to any depth.
    if (std::exchange(catchingUp_, true))
        return;
    const auto self = lifetime_.Watch();
    thread_.RunPosted();
    if (!self.expired())
        catchingUp_ = false;
}

void HostInbox::Handle(int32_t code, int32_t value, platform::ByteSpan data)
{
    if (open_)
        platform::Fire(handler_, code, value, data);
}

void HostInbox::HandleInTurn(int32_t code, int32_t value, platform::ByteSpan data)
{
    const auto self = lifetime_.Watch();
    CatchUp();
    if (!self.expired())
        Handle(code, value, data);
}

void HostInbox::Post(int32_t code, int32_t value, std::shared_ptr<Parcel> parcel)
{
    thread_.Post([this, code, value, parcel = std::move(parcel)] {
        Handle(code, value, parcel->data);
        if (parcel->handled)
            parcel->handled->Set();
    });
}

} // namespace client
