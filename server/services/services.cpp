/*
 * Builds the profiles by which ReceiverService runs the standard and the DRM demodulator, and
 * settles logins that reached the standard service early.
 */
#include "server/services/services.h"

namespace server {

// MakeProfile is static because it runs before the base class has been constructed.
CQ5ServerLite::CQ5ServerLite(link::Host host, std::string_view demodulatorName)
    : ReceiverService(host, MakeProfile(std::string(demodulatorName)))
{}

ReceiverService::Profile CQ5ServerLite::MakeProfile(const std::string& demodulatorName)
{
    const std::string failedText = "Failed to start the " + demodulatorName + ".";
    return {
        .identity = {std::string(link::StandardProtocolIdentifier), "Q5RX Tev Protocol", "Q5RX Radio Server"},
        .welcomeName = "Q5 Tev STD Server",
        .demodulator = Demodulator::Standard,
        .pluginNames = {demodulatorName},
        .lockedLogText = "Receiver settings locked - can not start " + demodulatorName + ".",
        .failedLogText = failedText,
        .failedClientText = failedText,
    };
}

// Without a remembered password, or when the client is logged in already, the base class decides.
// Otherwise the password is tested now: a wrong one turns the client away, a right one completes
// the login.
bool CQ5ServerLite::SettleLogin(link::CQ5SocketLite& client)
{
    // A login that came while the demodulator was starting has only been remembered.
    if (client.IsAuthenticated() || client.rememberedPassword.empty())
        return ReceiverService::SettleLogin(client);
    if (!AcceptsPassword(client.rememberedPassword))
        return false;
    Authenticate(client);
    return true;
}

CQ5ServerDRM::CQ5ServerDRM(link::Host host) : ReceiverService(host, MakeProfile()) {}

ReceiverService::Profile CQ5ServerDRM::MakeProfile()
{
    // The plug-in names to try come from a list, and a pause of one second is set for a failed
    // start; the standard profile has a single name and leaves the pause at zero.
    return {
        .identity = {std::string(link::DrmProtocolIdentifier), "Q5RX DRM Tev Protocol", "Q5RX DRM Server"},
        .welcomeName = "Q5 Tev DRM Server",
        .demodulator = Demodulator::Drm,
        .pluginNames = {std::begin(link::DrmDemodulatorNames), std::end(link::DrmDemodulatorNames)},
        .lockedLogText = "Receiver settings locked - can not start the DRM Demodulator.",
        .failedLogText = "Failed to start the DRM Demodulator.",
        .failedClientText = "Falied to start the DRM Demodulator",
        .pauseAfterFailedStart = std::chrono::seconds(1),
    };
}

} // namespace server
