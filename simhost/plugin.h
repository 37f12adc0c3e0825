#pragma once

#include "link/host_interface.h"
#include "platform/handle.h"

#include <string>

namespace simhost {

struct PluginExports
{
    link::PluginInit* init = nullptr;
    link::PluginStart* start = nullptr;
    link::PluginNotify* notify = nullptr;
    link::PluginDone* done = nullptr;
};

/// A plug-in between `ulxPluginInit` and `ulxPluginDone`. Any number of hosts may start instances of it;
/// close them, and stop the threads that notify them, before it goes.
class Plugin
{
public:
    /// Loads a DLL, which goes with the object. Throws `std::runtime_error` when it cannot be loaded or lacks
    /// an export.
    explicit Plugin(const std::string& path, const char* hostText = "Q5RX");

    /// A plug-in that is linked into this program.
    explicit Plugin(const PluginExports& exports, const char* hostText = "Q5RX");

    Plugin(const Plugin&) = delete;
    Plugin& operator=(const Plugin&) = delete;
    ~Plugin() { exports_.done(); }

    const PluginExports& Exports() const { return exports_; }

    /// What `ulxPluginInit` gave.
    const std::string& Name() const { return name_; }
    int32_t InitResult() const { return initResult_; }

private:
    void Init(const char* hostText);

    platform::Library library_;
    PluginExports exports_;
    std::string name_;
    int32_t initResult_ = 0;
};

} // namespace simhost
