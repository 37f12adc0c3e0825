// Connecting, logging in and losing the connection.

#include "client/dialogs/enter_password.h"
#include "client/window/main_form.h"
#include "platform/network.h"

namespace client {
namespace {

namespace command = link::command;
namespace item = link::notification;

constexpr int LoginAttempts = 3;

/// How long after connecting the server is first asked for an audio format that it has not sent.
constexpr int FirstKeepAliveSeconds = 3;

constexpr size_t SpectrumDescriptionSize = 128;
constexpr std::array<std::byte, 400> BlankSpectrum{};

} // namespace

void TfrmMain::btnConnectClick()
{
    UpdateAddressEdits();
    if (top.btnConnect.GetDown())
        return Connect();
    if (!connection_.IsConnected())
        return;

    if (!download_.Running() || Confirm("Log download in progress. Are you sure you want to disconnect?",
                                        "Question", MB_ICONQUESTION))
    {
        connection_.Disconnect();
    }
    else if (connection_.IsConnected())
    {
        top.btnConnect.SetDown(true);
        UpdateAddressEdits();
    }
}

void TfrmMain::Connect()
{
    // An attempt that is still under way ends first, and that releases the button.
    if (connection_.GetState() != platform::SocketState::Closed)
        return WMReconnect();

    // The button takes no focus, so a port that has just been typed is still only text.
    top.edtPort.UpdateValue();
    RememberAddress();
    Log("Connecting to server [" + top.edtIP.GetText() + ":" + top.edtPort.GetText() + "]");
    connection_.ConnectTo(top.edtIP.GetText(), top.edtPort.GetValue());
    liveBuffer_.Clear();
    keepAliveCountdown_ = FirstKeepAliveSeconds;
}

void TfrmMain::WMConnectTo(LPARAM server)
{
    const auto named = std::ranges::find(namedServers_, server,
                                         [](const auto& copy) { return reinterpret_cast<LPARAM>(&copy); });
    if (named == namedServers_.end())
        return;
    const link::TServerAddress address = *named;
    namedServers_.erase(named);

    connection_.Disconnect();
    top.edtIP.SetText(platform::FieldText(address.Address));
    top.edtPort.SetValue(address.Port);
    WMReconnect();
}

void TfrmMain::WMReconnect()
{
    connection_.Disconnect();
    top.btnConnect.SetDown(true);
    btnConnectClick();
}

void TfrmMain::SocketStateChange()
{
    const platform::SocketState state = connection_.GetState();
    if (state == platform::SocketState::Connected || state == platform::SocketState::Closed)
        top.btnConnect.SetDown(state == platform::SocketState::Connected);
}

void TfrmMain::SocketError()
{
    const int error = connection_.GetLastError();
    Log("Socket ERROR!");
    Log("Error Code: " + std::to_string(error));
    Log("Description: " + platform::SocketErrorText(error));
    if (connection_.IsConnected())
        connection_.Disconnect();
    else
        SessionDisconnected();
}

void TfrmMain::SocketDataAvailable(int error)
{
    if (error == 0)
        connection_.ReceiveCommands();
}

void TfrmMain::SessionConnected(int error)
{
    if (error != 0)
        return;
    connection_.SendStr(link::DrmProtocolIdentifier);
    Log("Connected");

    int32_t result = link::NotAvailable;
    for (int attempt = 0; attempt < LoginAttempts && result < 0; ++attempt)
        result = connection_.Login(password_);
    if (result == link::LoginRefused)
        return AskForPassword();

    // A busy server hangs up during the login, and any server may during the next wait.
    if (!connection_.IsConnected())
        return;
    if (result < 0)
        Log("Server is not responding to Login Packet");
    else if (result == link::LoginAccepted)
        Log("Password Accepted");
    logging.stSpeedButtonEnableLogging.SetEnabled(true);
    logging.stSpeedButtonDownload.SetEnabled(true);

    FetchSpectrumDescription();
    if (!connection_.IsConnected())
        return;
    MirrorSettings();

    link::TServerAddress server{.Port = connection_.GetPeerPort()};
    platform::SetFieldText(server.Address, connection_.GetPeerAddr());
    host_.Call(command::ServerAddress, 0, platform::WritableBytesOf(server));
}

void TfrmMain::AskForPassword()
{
    connection_.Disconnect();
    if (closed_)
        return;
    Log("Invalid Password");

    TdlgEnterPassword dialog(this, password_);
    if (dialog.ShowModal() != forms::mrOk)
        return;
    password_ = dialog.edtPassword.GetText();
    PostMessageA(GetHandle(), ReconnectMessage, 0, 0);
}

void TfrmMain::FetchSpectrumDescription()
{
    std::array<std::byte, SpectrumDescriptionSize> description{};
    const int32_t value =
        connection_.RequestRemote(true, command::ReadItem, item::SpectrumDescription, description);
    if (value != link::NotAvailable)
        host_.Call(command::SetSpectrumDescription, value, description);
}

/// Sets the remote receiver as the host's front panel shows it.
void TfrmMain::MirrorSettings()
{
    const auto mirror = [this](int32_t code, platform::ByteSpan block = {}) {
        connection_.SendNotification(code, host_.ReadItem(code, block), block);
    };

    for (const int32_t code :
         {item::Power, item::Item3332, item::Frequency, item::Item3329, item::Item3073, item::Item3334})
        mirror(code);

    std::array<std::byte, link::SquelchSettingsSize> squelch{};
    mirror(item::SquelchSettings, squelch);

    for (const int32_t code : {item::SquelchSettings, item::Mode, item::Item3336, item::Mute, item::Volume,
                               item::IFBandwidth, item::IFShift})
        mirror(code);
    connection_.SendNotification(item::Spectrum, Bandwidth());
}

void TfrmMain::SessionDisconnected()
{
    Log("Disconnected");
    top.btnConnect.SetDown(false);
    UpdateAddressEdits();
    spectrum_.Display(BlankSpectrum);

    if (recorder_.Active())
        btnStopClick();
    if (!playing_)
        waveOut_.Close();

    top.PaintBoxTextMessage.SetTextMessage("Not connected to DRM Tev Server");
    drm.Reset();

    if (download_.Running())
        EndDownload("Error - Disconnected.");
    else
        download_.End();
    logging.stSpeedButtonEnableLogging.SetEnabled(false);
    logging.stSpeedButtonDownload.SetEnabled(false);
    host_.Call(command::ServerAddress);
}

void TfrmMain::ServerMessage(const std::string& text, int32_t)
{
    Log("Server Message: " + text);
}

int32_t TfrmMain::DemodulatorMessage(platform::ByteView message)
{
    platform::ByteReader in(message);
    if (in.Read<link::TDemodMessage>().Type != link::demod_message::Status)
        return 0;
    if (const std::optional<std::string> text = drm.Update(in.Rest()))
        top.PaintBoxTextMessage.SetTextMessage(*text);
    return 0;
}

void TfrmMain::pdPageControlDRMStatusChange()
{
    const int index = drm.pdPageControlDRMStatus.GetActivePageIndex();
    connection_.SendNotification(item::DemodMessage, 0, BuildServiceChoice(PluginName, index));
}

} // namespace client
