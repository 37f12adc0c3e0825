/*
 * Carries the settings of the main window between the registry and the places where they live.
 * LoadSettings builds the key path from the host's mode text and keeps it in settingsKey_, and
 * SaveSettings writes to that same path, so it does nothing until a load has set it. Both use the
 * value names declared here, and a new setting needs a line in each. Some settings live in
 * controls, others in members or the live buffer, and the mode lives in the host, which is told it
 * on loading and asked for it on saving.
 */
#include "client/window/main_form.h"
#include "platform/registry.h"

namespace client {
namespace {

/// Each receiverless mode of the host has a key of its own below this one.
constexpr const char* SettingsRoot = "\\Software\\Kestrova Communications\\Q5 DRM Tev Client\\";

// A position in the table of bandwidth steps, not a number of hertz: 4 is the last entry, 1.5 kHz.
constexpr int32_t DefaultBandwidthStep = 4;

// The names of the values. Installed copies have the first with this spelling.
constexpr const char* Address = "Addrress";
// Stored settings are found by these strings. A value saved under a string that is changed here
// would no longer be read.
constexpr const char* Port = "Port";
constexpr const char* Volume = "Volume";
constexpr const char* Mode = "Mode";
constexpr const char* Mute = "Mute";
constexpr const char* BandwidthStep = "RBW";
constexpr const char* RecordFileName = "RecordFileName";
constexpr const char* PlayListDir = "PlayListDir";
constexpr const char* BufferLength = "AudioBufferSize";
constexpr const char* BufferLowMark = "AudioBufferMin";
constexpr const char* BufferHighMark = "AudioBufferMax";
constexpr const char* LogFolder = "LastLogSaveDir";
constexpr const char* SpeedLimitEnabled = "LogDLSpeedLimitEnabled";
constexpr const char* SpeedLimit = "LogDLSpeedLimit";
constexpr const char* DeleteAfterDownload = "LogDLDeleteAfterDownload";

// Each of these leaves its control alone when there is no such value.

void Load(const platform::RegistryKey& key, const char* name, controls::TstAlignEdit& field)
{
    if (const auto text = key.ReadText(name))
        field.SetText(*text);
}

void Load(const platform::RegistryKey& key, const char* name, controls::TmyIntEdit& field)
{
    if (const auto number = key.ReadInt(name))
        field.SetValue(*number);
}

void Load(const platform::RegistryKey& key, const char* name, controls::TstSpeedButton& button)
{
    if (const auto down = key.ReadBool(name))
        button.SetDown(*down);
}

} // namespace

void TfrmMain::LoadSettings()
{
    settingsKey_ = SettingsRoot + hostModeText_;
    const auto key = platform::RegistryKey::Open(settingsKey_);

    Load(key, Address, top.edtIP);
    Load(key, Port, top.edtPort);
    Load(key, Volume, audio.ieVolume);
    // Without a stored value the host is not called and keeps the mode it has.
    if (const auto mode = key.ReadInt(Mode))
        host_.Call(link::command::SetMode, *mode);
    Load(key, Mute, audio.btnMute);
    // SetBandwidthStep limits the number to the table, so a stored 9 becomes 4 and a stored -3
    // becomes 0.
    SetBandwidthStep(key.ReadInt(BandwidthStep).value_or(DefaultBandwidthStep));
    Load(key, RecordFileName, recorder.edtFileName);
    // Without a stored value the member gets its own value back, so the folder it already had
    // remains.
    playlistFolder_ = key.ReadText(PlayListDir).value_or(playlistFolder_);
    liveBuffer_.SetLength(key.ReadInt(BufferLength).value_or(liveBuffer_.Length()));
    Load(key, BufferLowMark, audio.ieABMin);
    Load(key, BufferHighMark, audio.ieABMax);
    logFolder_ = key.ReadText(LogFolder).value_or(logFolder_);
    Load(key, SpeedLimitEnabled, logging.stSpeedButtonEnableSpeedLimit);
    // The click handler is called by hand, so that whatever it keeps in step with the switch
    // follows the loaded state. The switch for deleting logs is treated the same way below.
    stSpeedButtonEnableSpeedLimitClick();
    Load(key, SpeedLimit, logging.myIntEditLogDlSpeedLimit);
    Load(key, DeleteAfterDownload, logging.stSpeedButtonDeleteAfterDownload);
    stSpeedButtonDeleteAfterDownloadClick();
}

void TfrmMain::SaveSettings()
{
    // An instance that is closed before its start-up holds only the defaults.
    if (settingsKey_.empty())
        return;
    // Create rather than Open, since nothing may have been saved for this host mode yet. A failure
    // ends the save without a message.
    auto key = platform::RegistryKey::Create(settingsKey_);
    if (!key)
        return;

    key.WriteText(Address, top.edtIP.GetText());
    key.WriteInt(Port, top.edtPort.GetValue());
    key.WriteInt(Volume, audio.ieVolume.GetValue());
    key.WriteInt(Mode, host_.ReadItem(link::notification::Mode));
    key.WriteBool(Mute, audio.btnMute.GetDown());
    // Saves the position in the table, which is what LoadSettings hands to SetBandwidthStep.
    key.WriteInt(BandwidthStep, top.udRBW.Tag);
    key.WriteText(RecordFileName, recorder.edtFileName.GetText());
    key.WriteText(PlayListDir, playlistFolder_);
    key.WriteInt(BufferLength, liveBuffer_.Length());
    key.WriteInt(BufferLowMark, audio.ieABMin.GetValue());
    key.WriteInt(BufferHighMark, audio.ieABMax.GetValue());
    key.WriteText(LogFolder, logFolder_);
    key.WriteBool(SpeedLimitEnabled, logging.stSpeedButtonEnableSpeedLimit.GetDown());
    key.WriteInt(SpeedLimit, logging.myIntEditLogDlSpeedLimit.GetValue());
    key.WriteBool(DeleteAfterDownload, logging.stSpeedButtonDeleteAfterDownload.GetDown());
}

} // namespace client
