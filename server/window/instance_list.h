#pragma once

#include "platform/sync.h"

#include <memory>

namespace server {

class TfrmMain;

/// A window's place in the plug-in's list of instances. The window's thread only.
class InstanceListing
{
public:
    InstanceListing(int32_t id, TfrmMain& window);
    InstanceListing(const InstanceListing&) = delete;
    InstanceListing& operator=(const InstanceListing&) = delete;

    /// Withdraws, and waits until no thread holds the window any more.
    ~InstanceListing();

    /// From now on the window is not found.
    void Withdraw();

private:
    platform::Event released_;
    std::shared_ptr<TfrmMain> window_;
};

/// The newest window with this id, or null. It is not destroyed while the result is held, so its own thread
/// must let go before doing anything that may destroy it. Any thread.
std::shared_ptr<TfrmMain> FindInstance(int32_t id);

} // namespace server
