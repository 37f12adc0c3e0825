#pragma once

#include "link/rate_meter.h"
#include "platform/clock.h"
#include "platform/socket.h"

namespace link {

/// A socket that counts what passes through it and remembers that it has closed.
class CpdWSocket : public platform::TWSocket
{
public:
    int32_t GetSendRate(bool reset);
    int32_t GetReceiveRate(bool reset) { return received_.Read(platform::Uptime(), reset); }

    /// Any thread.
    bool IsClosed() const { return closed_; }
    void ClearClosed() { closed_ = false; }

private:
    int RealSend(platform::ByteView bytes) override;
    int DoRecv(platform::ByteSpan buffer) override;
    void TriggerDataSent() override;
    void TriggerSessionClosed(int error) override;

    RateMeter received_{platform::Uptime()};
    RateMeter sent_{platform::Uptime()};
    std::atomic<int64_t> pending_ = 0; ///< Sent, but counted only when the send buffer has emptied.
    std::atomic<bool> closed_ = false;
};

} // namespace link
