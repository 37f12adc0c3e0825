#pragma once

#include <winsock2.h>

#include <cstdint>
#include <optional>
#include <string>

namespace platform {

/// An IPv4 address and port in the form that Winsock's functions take and fill.
class SocketAddress
{
public:
    static constexpr int Size = sizeof(sockaddr_in);

    SocketAddress() = default;
    explicit SocketAddress(const sockaddr_in& address) : address_(address) {}

    /// Empty when the text is not a dotted address.
    static std::optional<SocketAddress> Parse(const std::string& text, uint16_t port = 0);

    std::string Text() const { return inet_ntoa(address_.sin_addr); }
    uint16_t Port() const { return ntohs(address_.sin_port); }
    sockaddr* Get() { return reinterpret_cast<sockaddr*>(&address_); }

private:
    sockaddr_in address_{};
};

inline std::optional<SocketAddress> SocketAddress::Parse(const std::string& text, uint16_t port)
{
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    address.sin_addr.s_addr = inet_addr(text.c_str());
    if (text.empty() || address.sin_addr.s_addr == INADDR_NONE)
        return std::nullopt;
    return SocketAddress(address);
}

} // namespace platform
