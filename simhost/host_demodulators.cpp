// The host's own plug-ins, and the orders that its DRM demodulator takes.

#include "simhost/host.h"

namespace simhost {

using namespace platform;
namespace demod_message = link::demod_message;

void Host::ListPlugins(const std::vector<std::string_view>& names)
{
    const Lock lock(lock_);
    plugins_.clear();
    for (const std::string_view name : names)
        plugins_.push_back({std::string(name)});
}

std::vector<Host::OwnPlugin> Host::Plugins() const
{
    return Get(plugins_);
}

bool Host::IsRunning(std::string_view name) const
{
    const Lock lock(lock_);
    const auto found = std::ranges::find(plugins_, name, &OwnPlugin::name);
    return found != plugins_.end() && found->running;
}

bool Host::SetRunning(std::string_view name, bool running)
{
    {
        const Lock lock(lock_);
        const auto found = std::ranges::find(plugins_, name, &OwnPlugin::name);
        // The exchange stores the new state and yields the old one under a single lock, so of two
        // threads starting the same plug-in only one reports it.
        if (found == plugins_.end() || std::exchange(found->running, running) == running)
            return false;
    }
    // Comes after the block above, so the lock is free when the plug-in hears of the change and
    // calls back.
    Notify(running ? link::notification::PluginStarted : link::notification::PluginStopped, 0,
           ByteWriter().Text(name).View());
    return true;
}

bool Host::StartPlugin(std::string_view name)
{
    return SetRunning(name, true);
}

bool Host::StopPlugin(std::string_view name)
{
    return SetRunning(name, false);
}

bool Host::SwitchTo(std::string_view name)
{
    // Works on a copy, as each stop notifies the plug-in, which may change the list meanwhile. The
    // name is checked first, so an unknown one stops nothing, and the others stop before this one
    // starts.
    const std::vector<OwnPlugin> plugins = Plugins();
    if (std::ranges::count(plugins, name, &OwnPlugin::name) == 0)
        return false;
    for (const OwnPlugin& plugin : plugins)
        if (plugin.name != name)
            StopPlugin(plugin.name);
    StartPlugin(name);
    return true;
}

int32_t Host::NextPlugin(ByteSpan name) const
{
    // Keeps the answer for a stopped plug-in apart from 0, which ends the list.
    constexpr int32_t ListedBit = 1;

    const std::vector<OwnPlugin> plugins = Plugins();
    // The buffer holds the previous name on entry and the next one on return. With A and B listed,
    // an empty name gives A, A gives B, and B or an unlisted name reaches the end. The bound on
    // the step keeps a failed search from going past it.
    auto next = plugins.begin();
    if (const std::string_view previous = FieldText(name); !previous.empty())
        next = std::ranges::next(std::ranges::find(plugins, previous, &OwnPlugin::name), 1, plugins.end());
    if (next == plugins.end() || name.empty())
        return link::NotAvailable;

    std::ranges::copy(ByteWriter().Field(next->name, name.size()).View(), name.begin());
    return ListedBit | (next->running ? link::PluginRunningBit : 0);
}

// The view refers to the constant table of names, not to the list, so it outlives a change to
// `plugins_`.
std::optional<std::string_view> Host::RunningDrmDemodulator() const
{
    for (const std::string_view name : link::DrmDemodulatorNames)
        if (IsRunning(name))
            return name;
    return std::nullopt;
}

int32_t Host::TakeDemodMessage(ByteView block)
{
    const std::optional<link::DemodMessageView> message = link::ReadDemodMessage(block);
    if (!message || message->payload.empty() || !RunningDrmDemodulator())
        return link::NotAvailable;

    ByteReader payload(message->payload);
    if (message->type == demod_message::Log)
    {
        TakeDrmLogOrder(payload.Read<link::DrmLogOrder>());
    }
    else if (message->type == demod_message::SelectService)
    {
        // A number outside the range, such as 0 or 5, leaves the service as it was, though the
        // call still returns 0.
        const uint16_t service = payload.Read<link::DrmServiceChoice>().Service;
        if (service >= 1 && service <= link::DrmServiceCount)
            Set(drmService_, service);
    }
    return 0;
}

void Host::TakeDrmLogOrder(link::DrmLogOrder order)
{
    // The report is a byte for the running state followed by the path, and it goes out before the
    // plug-in's own call returns. Any other order but `On` turns the log off.
    if (order == link::DrmLogOrder::Report)
        DeliverDrmMessage(demod_message::Log, ByteWriter().Byte(DrmLogRunning()).Text(DrmLogPath()).View());
    else
        Set(drmLogRunning_, order == link::DrmLogOrder::On);
}

void Host::SetDrmLogPath(std::string path)
{
    Set(drmLogPath_, std::move(path));
}

std::string Host::DrmLogPath() const
{
    return Get(drmLogPath_);
}

bool Host::DrmLogRunning() const
{
    return Get(drmLogRunning_);
}

int Host::DrmService() const
{
    return Get(drmService_);
}

} // namespace simhost
