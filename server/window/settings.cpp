/*
 * Maps the settings of one receiver to registry values below a key that ends in its serial number.
 * ForEachValue is the single table of names and members, and it is walked with a Reader to load
 * and with a Writer to save, so the two cannot drift apart. The overloads of the two visitors pick
 * the registry type from the type of the member. Loading starts from the defaults in Settings and
 * overwrites only what can be read.
 */
#include "server/window/settings.h"

#include "platform/data_protection.h"
#include "platform/path.h"
#include "platform/registry.h"

namespace server {
namespace {

using platform::RegistryKey;

constexpr const char* AutoStartName = "AutoStart";

/// Applies once the receiver has a key at all.
constexpr int32_t DefaultLoggingInterval = 1;

std::string KeyPath(std::string_view serialNumber)
{
    return "\\Software\\Kestrova Communications\\Q5 Tev Server\\" + std::string(serialNumber);
}

/// Hands `visit` the registry name and the member of each setting.
void ForEachValue(auto& settings, auto visit)
{
    visit("Addrress", settings.address);
    visit("Port", settings.port);
    visit("SamplingFormat", settings.samplingFormat);
    visit("StreamingFormat", settings.streamingFormat);
    visit("StreamingEnabled", settings.streamingEnabled);
    visit("HideApp", settings.hideApplication);
    visit("SysTray", settings.sysTray);
    visit("Topmost", settings.topmost);
    visit(AutoStartName, settings.autoStart);
    visit("Password", settings.password);
    visit("LoggingEnabled", settings.logging);
    visit("LoggingInterval", settings.loggingInterval);
    visit("WorkingDir", settings.signalLog.folder);
    visit("LockFlags", settings.lockFlags);
    visit("DRMLoggingEnabled", settings.drmLogging);
    visit("LogTimeLimitEnabled", settings.signalLog.ageLimitOn);
    visit("LogTimeLimitVal", settings.signalLog.ageLimitDays);
    visit("LogSizeLimitEnabled", settings.signalLog.sizeLimitOn);
    visit("LogSizeLimitVal", settings.signalLog.sizeLimitMB);
    visit("AutoDisconnect", settings.autoDisconnect.on);
    visit("AutoDisconnectTimeout", settings.autoDisconnect.minutes);
    visit("SaveEventLog", settings.eventLog.save);
    visit("EventLogSaveDir", settings.eventLog.folder);
    visit("LimitEventLogSize", settings.eventLog.sizeLimitOn);
    visit("EventLogSizeLimitMB", settings.eventLog.sizeLimitMB);
}

// Holds references only and must not outlive the key or the settings being filled.
struct Reader
{
    const RegistryKey& key;
    const std::optional<link::WaveFormat>& samplingFormat;

    // Falling back to the present value is what keeps the default when the read gives nothing.
    void operator()(const char* name, bool& value) const { value = key.ReadBool(name).value_or(value); }
    void operator()(const char* name, int32_t& value) const { value = key.ReadInt(name).value_or(value); }
    void operator()(const char* name, std::string& value) const
    {
        value = key.ReadText(name).value_or(value);
    }

    void operator()(const char* name, std::optional<link::WaveFormat>& format) const
    {
        // The two formats share this overload and are told apart by address. The sampling format
        // may take no more than a plain WAVEFORMATEX, the streaming format as much as
        // GetMaxFormatSize allows. A longer value is ignored and the format stays unset.
        const size_t maxSize = &format == &samplingFormat ? sizeof(WAVEFORMATEX) : link::GetMaxFormatSize();
        if (const auto bytes = key.ReadBinary(name); bytes && bytes->size() <= maxSize)
            format = link::WaveFormat::FromBytes(*bytes);
    }

    /// Earlier versions stored the password as a plain text.
    void operator()(const char* name, std::optional<std::string>& password) const
    {
        // A binary value is the protected form, and if it cannot be unprotected the password ends
        // up without a value. Only when no binary can be read is the same name tried as text; if
        // the name does not exist, the empty default remains.
        if (const auto bytes = key.ReadBinary(name))
            password = platform::UnprotectText(*bytes);
        else if (key.Has(name))
            password = key.ReadText(name);
    }
};

struct Writer
{
    RegistryKey& key;

    void operator()(const char* name, bool value) const { key.WriteBool(name, value); }
    void operator()(const char* name, int32_t value) const { key.WriteInt(name, value); }
    void operator()(const char* name, const std::string& value) const { key.WriteText(name, value); }

    void operator()(const char* name, const std::optional<link::WaveFormat>& format) const
    {
        // An unset format writes nothing, so one saved earlier stays in the registry.
        if (format)
            key.WriteBinary(name, format->Bytes());
    }

    void operator()(const char* name, const std::optional<std::string>& password) const
    {
        if (const auto bytes = password ? platform::ProtectText(*password) : std::nullopt)
            key.WriteBinary(name, *bytes);
    }
};

} // namespace

std::string DefaultLogFolder()
{
    // The fixed folder serves only when the documents folder cannot be found.
    const auto documents = platform::DocumentsFolder();
    return documents ? platform::JoinPath(*documents, "Kestrova\\TevLog") : "C:\\TevLog";
}

Settings Settings::Load(std::string_view serialNumber)
{
    Settings settings;
    if (const RegistryKey key = RegistryKey::Open(KeyPath(serialNumber)))
    {
        // Set before the walk, so that a stored interval replaces it. A receiver without a key
        // keeps the 0 from Settings.
        settings.loggingInterval = DefaultLoggingInterval;
        ForEachValue(settings, Reader{key, settings.samplingFormat});
    }
    return settings;
}

void Settings::Save(std::string_view serialNumber) const
{
    // If the key cannot be created, nothing is saved and the caller is not told.
    if (RegistryKey key = RegistryKey::Create(KeyPath(serialNumber)))
        ForEachValue(*this, Writer{key});
}

bool Settings::WantsAutoStart(std::string_view serialNumber)
{
    const RegistryKey key = RegistryKey::Open(KeyPath(serialNumber));
    // The key is tested first, so a receiver that was never saved does not start by itself.
    return key && key.ReadBool(AutoStartName).value_or(false);
}

} // namespace server
