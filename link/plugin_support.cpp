/*
 * Gathers small helpers that hand a plug-in's name to its host, find files in the folder named by
 * an environment variable and format the module's version. They are independent of each other and
 * keep no state.
 */
#include "link/plugin_support.h"

#include "platform/module.h"
#include "platform/path.h"
#include "platform/text.h"

namespace link {

platform::ByteSpan CopyPluginName(std::string_view name, char* buffer, int32_t length)
{
    const platform::Bytes text = platform::ByteWriter().Text(name).Take();
    // The shorter of text and buffer decides; when the text fills the buffer, the returned rest is
    // empty.
    const platform::ByteSpan target = platform::BlockOf(buffer, length);
    const size_t count = std::min(text.size(), target.size());
    std::copy_n(text.begin(), count, target.begin());
    return target.subspan(count);
}

void CallWithName(const Host& host, int32_t code, std::string_view name)
{
    // A local copy that ends with this function, so the host can use the text only during the
    // call.
    platform::Bytes text = platform::ByteWriter().Text(name).Take();
    host.Call(code, 0, text);
}

std::string PluginPath(std::string_view name)
{
    const auto folder = platform::EnvironmentVariable(PluginPathVariable);
    return folder ? platform::JoinPath(*folder, name) : std::string();
}

std::string VersionText()
{
    const platform::Version version = platform::ModuleVersion(platform::ThisModule());
    return platform::Format("Version %u.%u%u", version.major, version.minor, version.release);
}

} // namespace link
