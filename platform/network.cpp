#include "platform/network.h"

#include "platform/socket_address.h"

#include <ws2tcpip.h>

#include <algorithm>
#include <array>
#include <span>

namespace platform {
namespace {

constexpr size_t MaxInterfaces = 128;

struct ErrorText
{
    int error;
    const char* text;
};

constexpr ErrorText ErrorTexts[] = {
    {0, "No error"},
    {WSAEINTR, "Interrupted system call"},
    {WSAEACCES, "Permission denied"},
    {WSAEFAULT, "Bad address"},
    {WSAEINVAL, "Invalid argument"},
    {WSAEMFILE, "Too many open files"},
    {WSAEWOULDBLOCK, "Operation would block"},
    {WSAENOTSOCK, "Socket operation on non-socket"},
    {WSAEDESTADDRREQ, "Destination address required"},
    {WSAEAFNOSUPPORT, "Address family not supported"},
    {WSAEADDRINUSE, "Address already in use"},
    {WSAEADDRNOTAVAIL, "Address not available"},
    {WSAENETDOWN, "Network is down"},
    {WSAENETUNREACH, "Network is unreachable"},
    {WSAENETRESET, "Network dropped connection on reset"},
    {WSAECONNABORTED, "Connection aborted"},
    {WSAECONNRESET, "Connection reset by peer"},
    {WSAENOBUFS, "No buffer space available"},
    {WSAENOTCONN, "Socket is not connected"},
    {WSAESHUTDOWN, "Can't send after socket shutdown"},
    {WSAETIMEDOUT, "Connection timed out"},
    {WSAECONNREFUSED, "Connection refused"},
    {WSAEHOSTDOWN, "Host is down"},
    {WSAEHOSTUNREACH, "No route to host"},
    {WSAEPROCLIM, "Too many processes"},
    {WSASYSNOTREADY, "Network subsystem is unusable"},
    {WSANOTINITIALISED, "Winsock is not initialised"},
    {WSAHOST_NOT_FOUND, "Host not found"},
    {WSATRY_AGAIN, "Host not found, try again"},
    {WSANO_RECOVERY, "Name server failure"},
    {WSANO_DATA, "The name has no address"},
};

bool StartWinsock()
{
    WSADATA data;
    return WSAStartup(MAKEWORD(2, 2), &data) == 0;
}

} // namespace

Winsock::Winsock() : started_(StartWinsock()) {}

Winsock::~Winsock()
{
    if (started_)
        WSACleanup();
}

LookupResult LookUpAddress(const std::string& name)
{
    // Windows would answer an empty name with this machine's own address.
    if (name.empty())
        return {WSAEDESTADDRREQ, ""};

    const Winsock winsock;
    addrinfo hints{};
    hints.ai_family = AF_INET;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    if (const int error = getaddrinfo(name.c_str(), nullptr, &hints, &found))
        return {error, ""};

    const SocketAddress address(*reinterpret_cast<const sockaddr_in*>(found->ai_addr));
    freeaddrinfo(found);
    return {0, address.Text()};
}

LookupResult LookUpName(const std::string& address)
{
    const Winsock winsock;
    auto parsed = SocketAddress::Parse(address);
    if (!parsed)
        return {WSAEINVAL, ""};

    char name[NI_MAXHOST];
    const int error =
        getnameinfo(parsed->Get(), SocketAddress::Size, name, sizeof name, nullptr, 0, NI_NAMEREQD);
    return {error, error ? "" : name};
}

std::string LocalHostName()
{
    const Winsock winsock;
    char name[256];
    return gethostname(name, sizeof name) == 0 ? name : "";
}

std::vector<std::string> LocalAddresses()
{
    // Asking the interfaces, rather than looking up our own name, never waits for a name server.
    const Winsock winsock;
    std::array<INTERFACE_INFO, MaxInterfaces> adapters;
    DWORD size = 0;
    const SOCKET probe = socket(AF_INET, SOCK_DGRAM, IPPROTO_UDP);
    if (WSAIoctl(probe, SIO_GET_INTERFACE_LIST, nullptr, 0, adapters.data(), sizeof adapters, &size, nullptr,
                 nullptr) != 0)
        size = 0;
    closesocket(probe);

    std::vector<std::string> addresses;
    for (const INTERFACE_INFO& adapter : std::span(adapters).first(size / sizeof(INTERFACE_INFO)))
    {
        const sockaddr_in& address = adapter.iiAddress.AddressIn;
        if ((adapter.iiFlags & (IFF_UP | IFF_LOOPBACK)) == IFF_UP && address.sin_addr.s_addr != INADDR_ANY)
            addresses.push_back(SocketAddress(address).Text());
    }
    if (addresses.empty())
        addresses.emplace_back("127.0.0.1");
    return addresses;
}

std::string SocketErrorText(int error)
{
    const auto known = std::ranges::find(ErrorTexts, error, &ErrorText::error);
    return known != std::end(ErrorTexts) ? known->text : "Unknown socket error";
}

} // namespace platform
