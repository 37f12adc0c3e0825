/*
 * Counts bytes as the socket sends and receives them, holding sent ones in `pending_` until the
 * send buffer has emptied.
 */
#include "link/counting_socket.h"

namespace link {

int32_t CpdWSocket::GetSendRate(bool reset)
{
    // No event has told of what was sent quietly.
    if (AllSent())
        sent_.Add(pending_.exchange(0));
    return sent_.Read(platform::Uptime(), reset);
}

int CpdWSocket::RealSend(platform::ByteView bytes)
{
    const int count = TWSocket::RealSend(bytes);
    pending_ += std::max(count, 0);
    return count;
}

int CpdWSocket::DoRecv(platform::ByteSpan buffer)
{
    const int count = TWSocket::DoRecv(buffer);
    received_.Add(std::max(count, 0));
    return count;
}

void CpdWSocket::TriggerDataSent()
{
    sent_.Add(pending_.exchange(0));
    TWSocket::TriggerDataSent();
}

void CpdWSocket::TriggerSessionClosed(int error)
{
    // Set before the base class raises the event, so that a handler already sees `IsClosed` as
    // true.
    closed_ = true;
    TWSocket::TriggerSessionClosed(error);
}

} // namespace link
