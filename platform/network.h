#pragma once

// Names, addresses and error texts of the network. Addresses are dotted IPv4 texts; errors are Winsock's.

#include <string>
#include <vector>

namespace platform {

/// Keeps Winsock started for as long as it lives.
class Winsock
{
public:
    Winsock();
    Winsock(const Winsock&) : Winsock() {}
    Winsock& operator=(const Winsock&) { return *this; }
    ~Winsock();

private:
    bool started_;
};

struct LookupResult
{
    int error = 0;
    std::string text; ///< Empty after an error.
};

/// The address of a host name, and the host name of an address. Both may block for seconds.
LookupResult LookUpAddress(const std::string& name);
LookupResult LookUpName(const std::string& address);

std::string LocalHostName();

/// The addresses of this machine's interfaces; the loopback address only when there is no other.
std::vector<std::string> LocalAddresses();

/// A few English words, such as "Connection refused".
std::string SocketErrorText(int error);

} // namespace platform
