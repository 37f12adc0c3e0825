#pragma once

#include <windows.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace link {

/// What a server-side connection reads from the service that holds it. The owner outlives its connections.
class ConnectionOwner
{
public:
    /// An empty text admits everybody; no value at all admits nobody. Called on the window's thread.
    virtual std::optional<std::string> GetPassword() const = 0;

    /// The `lock` bits in force. Called on the window's thread.
    virtual uint32_t GetLockMask() const = 0;

    /// Where the `posted` messages go; may be null. Called on any thread, and must take no lock.
    virtual HWND GetWindowHandle() const = 0;

    bool AcceptsPassword(std::string_view offered) const
    {
        const std::optional<std::string> password = GetPassword();
        return password && (password->empty() || *password == offered);
    }

protected:
    ~ConnectionOwner() = default;
};

} // namespace link
