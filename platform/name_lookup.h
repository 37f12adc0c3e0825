#pragma once

#include "platform/network.h"

#include <windows.h>

#include <memory>
#include <optional>

namespace platform {

/// One look-up at a time, on a thread of its own. A name server cannot be interrupted, so a look-up that is
/// no longer wanted is left to finish unheard; nobody waits for it, and it keeps this module loaded until
/// then.
class NameLookup
{
public:
    using Function = LookupResult (*)(const std::string&);

    NameLookup() = default;
    NameLookup(const NameLookup&) = delete;
    NameLookup& operator=(const NameLookup&) = delete;
    ~NameLookup() { Cancel(); }

    /// Replaces the previous look-up, and posts `message` when the result is ready. False when there is no
    /// thread to be had, or too many look-ups are running already.
    bool Start(Function function, const std::string& query, HWND window, UINT message);

    void Cancel();

    /// The result of the current look-up, once; empty while it runs and after `Cancel`.
    std::optional<LookupResult> Take();

private:
    struct Job;

    static DWORD WINAPI Run(void* job);

    std::shared_ptr<Job> job_;
};

} // namespace platform
