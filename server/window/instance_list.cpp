#include "server/window/instance_list.h"

#include <algorithm>
#include <vector>

namespace server {
namespace {

struct Entry
{
    int32_t id;
    std::shared_ptr<TfrmMain> window;
};

platform::CriticalSection listLock;
std::vector<Entry> instances; ///< The newest first.

} // namespace

// The shared pointer owns nothing: it counts the notifications that are under way.
InstanceListing::InstanceListing(int32_t id, TfrmMain& window)
    : window_(&window, [this](TfrmMain*) { released_.Set(); })
{
    const platform::Lock lock(listLock);
    instances.insert(instances.begin(), {id, window_});
}

InstanceListing::~InstanceListing()
{
    Withdraw();

    // A notification may be calling the host, and the host may pass that call to this thread.
    const HANDLE released = released_.Get();
    MSG message;
    while (MsgWaitForMultipleObjects(1, &released, FALSE, INFINITE, QS_SENDMESSAGE) == WAIT_OBJECT_0 + 1)
        PeekMessageA(&message, nullptr, 0, 0, PM_NOREMOVE | PM_QS_SENDMESSAGE);
}

void InstanceListing::Withdraw()
{
    const platform::Lock lock(listLock);
    std::erase_if(instances, [this](const Entry& entry) { return entry.window == window_; });
    window_.reset();
}

std::shared_ptr<TfrmMain> FindInstance(int32_t id)
{
    const platform::Lock lock(listLock);
    const auto found = std::ranges::find(instances, id, &Entry::id);
    return found != instances.end() ? found->window : nullptr;
}

} // namespace server
