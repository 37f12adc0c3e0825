#pragma once

#include "link/host_interface.h"

#include <functional>

namespace simhost {

/// A bare host callback that leads to one object. The instance value cannot tell hosts apart: the plug-in
/// chooses it, and may call before it has named it. So each host gets a function of its own, out of a pool.
class CallbackSlot
{
public:
    using Handler =
        std::function<int32_t(intptr_t instance, int32_t code, int32_t value, int32_t size, void* data)>;

    /// Throws `std::length_error` when the pool is used up.
    explicit CallbackSlot(Handler handler);
    CallbackSlot(const CallbackSlot&) = delete;
    CallbackSlot& operator=(const CallbackSlot&) = delete;

    /// No call may be under way. Later ones answer `link::NotAvailable`.
    ~CallbackSlot();

    link::TUlxHostCallback Get() const;

private:
    Handler handler_;
    size_t index_ = 0;
};

} // namespace simhost
