#pragma once

#include "server/services/receiver_service.h"

namespace server {

/// The service of the host's standard demodulator, whose plug-in name depends on the receiver.
class CQ5ServerLite final : public ReceiverService
{
public:
    CQ5ServerLite(link::Host host, std::string_view demodulatorName);

private:
    static Profile MakeProfile(const std::string& demodulatorName);
    bool SettleLogin(link::CQ5SocketLite& client) override;
};

/// The service of the host's DRM demodulator and decoder.
class CQ5ServerDRM final : public ReceiverService
{
public:
    explicit CQ5ServerDRM(link::Host host);

private:
    static Profile MakeProfile();
    void DemodulatorFound() override { ReportDemodulatorStarted(); }
};

} // namespace server
