#pragma once

#include "server/services/server_object.h"

namespace server {

/// Holds each new connection until it has sent the protocol identifier of a service, and then hands it over.
class CClientSocketSwitch final : public CBaseServerObject
{
public:
    /// How long a new peer may take to name its service, and how often that is checked: a silent peer is
    /// closed at the first check after the limit.
    static constexpr std::chrono::milliseconds IdentificationLimit{2000};
    static constexpr std::chrono::milliseconds PendingCheckInterval{500};

    CIPFilters Filters;

    CClientSocketSwitch();

    /// Every service's clients are reported as removed before the first service is freed.
    ~CClientSocketSwitch() override;

    /// The switch owns its services. Add them before another thread can call; when a peer names two, the
    /// earlier one gets it.
    template <std::derived_from<CBaseServerObject> Service>
    Service& AddService(std::unique_ptr<Service> service)
    {
        return static_cast<Service&>(*services_.emplace_back(std::move(service)));
    }

    size_t GetServiceCount() const { return services_.size(); }
    CBaseServerObject& GetService(size_t index) const { return *services_.at(index); }

    /// How many connections were handed to a service, and how many closed while they were waiting.
    size_t GetAcceptedCount() const { return acceptedCount_; }
    size_t GetRefusedCount() const { return refusedCount_; }

    /// The period of the checks while connections are waiting, and 0 while none is.
    std::chrono::milliseconds GetPendingCheckInterval() const;

    /// Tells every service.
    void PluginStopped(int32_t value, std::string_view name) override;

    /// The handler of the timer that runs while connections are waiting.
    void PendingTimer();

private:
    void DoClientChange(link::CBaseServerSocket& connection, ClientChange change) override;
    void SocketDataAvailable(link::CBaseServerSocket& pending, int error) override;
    void SocketSessionClosed(link::CBaseServerSocket& pending, int error) override;

    void Route(link::CBaseServerSocket& pending, CBaseServerObject& service);
    bool IsAnotherBusy(const CBaseServerObject& service) const;
    void HandOver(link::CBaseServerSocket& pending, CBaseServerObject& service);

    std::vector<std::unique_ptr<CBaseServerObject>> services_;
    forms::TTimer pendingTimer_;
    size_t acceptedCount_ = 0;
    size_t refusedCount_ = 0;
};

} // namespace server
