#pragma once

#include "link/protocol_connection.h"
#include "server/services/server_object.h"

namespace server {

enum class Demodulator
{
    Standard = 1,
    Drm = 2,
};

/// Offers the receiver, heard through one of the host's demodulators, to one client at a time.
class ReceiverService : public CBaseServerObject
{
public:
    /// Both are handed to each connection as it is taken in. The second is also raised for a client that
    /// needs no login.
    decltype(link::CQ5SocketLite::OnRemoteCall) FOnRemoteCall;
    decltype(link::CQ5SocketLite::OnAuthenticated) FOnAuthenticated;

    std::function<void(CBaseServerObject&, Demodulator)> FOnDemodulatorStarted;

    ~ReceiverService() override;

    link::CQ5SocketLite& GetSocket(size_t index) const;

    /// Calls `visit(link::CQ5SocketLite&)` for each client, under the lock. Any thread.
    template <class Visit>
    void ForEachClient(Visit&& visit) const
    {
        const platform::Lock lock(GetLock());
        for (size_t index = 0; index < GetSocketCount(); ++index)
            visit(GetSocket(index));
    }

    /// The same for audio and spectra: passes over a client that has not been told the format yet.
    template <class Visit>
    void ForEachStreamingClient(Visit&& visit) const
    {
        ForEachClient([&](link::CQ5SocketLite& client) {
            if (client.streamsStarted)
                visit(client);
        });
    }

    // Audio: any thread. A change is passed on to the clients; that of a format is logged too.

    /// 0, and then there are no formats, when the compression manager cannot tell.
    size_t GetMaxFormatSize() const { return maxFormatSize_; }
    std::optional<link::WaveFormat> GetSamplingFormat() const;
    std::optional<link::WaveFormat> GetStreamingFormat() const;

    /// The PCM that the connections are given; extra bytes are dropped. False when nothing changed.
    bool SetSamplingFormat(const link::WaveFormat& format);

    /// What they send. False for a format that is too large, or that differs only in its extra bytes.
    bool SetStreamingFormat(const link::WaveFormat& format);

    /// Both at once. A client's audio goes on when it has confirmed the streaming format.
    void SetFormats(const link::WaveFormat& streaming, const link::WaveFormat& sampling);

    void SetAudioStreaming(bool on);

    bool IsDemodulatorRunning() const;
    bool StartDemodulator();

    ConnectionPtr CreateSocket() override;

    /// Starts the demodulator if need be, and takes a client through welcome, login and formats. One that is
    /// refused has been told why.
    bool AddSocket(const ConnectionPtr& connection) override;

    /// When it is this service's demodulator, says goodbye to the clients.
    void PluginStopped(int32_t value, std::string_view name) override;

protected:
    /// What tells the two services apart.
    struct Profile
    {
        Identity identity;
        std::string welcomeName;
        Demodulator demodulator;
        std::vector<std::string> pluginNames; ///< In the order in which a start is tried.
        std::string lockedLogText;
        std::string failedLogText;
        std::string failedClientText;
        std::chrono::milliseconds pauseAfterFailedStart{};
    };

    ReceiverService(link::Host host, Profile profile);

    /// A client has come, and the demodulator runs already.
    virtual void DemodulatorFound() {}

    /// Lets a client in that needs no login. False turns it away.
    virtual bool SettleLogin(link::CQ5SocketLite& client);

    void ReportDemodulatorStarted();
    void Authenticate(link::CQ5SocketLite& client);

private:
    void SocketDataAvailable(link::CBaseServerSocket& connection, int error) override;
    void SendPing(link::CBaseServerSocket& connection) override;
    void PingTimeout(link::CBaseServerSocket& connection) override;

    std::string BuildWelcomeText() const;
    bool IsOwnDemodulator(std::string_view name) const;
    bool EnsureDemodulator(link::CQ5SocketLite& client);
    bool Welcome(const std::shared_ptr<link::CQ5SocketLite>& client);
    void StartStreams(link::CQ5SocketLite& client);

    /// Stores a format whose fixed part is new, and calls `announce` for each client. False when it is not.
    bool ChangeFormat(std::optional<link::WaveFormat>& current, const link::WaveFormat& format,
                      const std::function<void(link::CQ5SocketLite&)>& announce);

    const link::Host host_;
    const Profile profile_;
    const std::string welcomeText_ = BuildWelcomeText();
    const size_t maxFormatSize_ = link::GetMaxFormatSize();

    // Guarded by the lock.
    bool streamingEnabled_ = true;
    std::optional<link::WaveFormat> samplingFormat_;
    std::optional<link::WaveFormat> streamingFormat_;
};

} // namespace server
