#pragma once

// What each plug-in does in the same way towards its host.

#include "link/host_interface.h"

#include <chrono>
#include <string>

namespace link {

/// How long a host that closes an instance from another thread is kept waiting for the window's thread.
constexpr std::chrono::seconds CloseLimit{5};

/// Copies a name and its NUL into the buffer of `ulxPluginInit` as far as they fit, and returns the rest of
/// the buffer, untouched.
platform::ByteSpan CopyPluginName(std::string_view name, char* buffer, int32_t length);

/// Makes one of the calls whose data is the plug-in's name and its NUL.
void CallWithName(const Host& host, int32_t code, std::string_view name);

/// A file or folder in the host's plug-in folder; empty when the host names no such folder.
std::string PluginPath(std::string_view name);

/// This plug-in's file version as the about texts give it: 1.3.9 is "Version 1.39".
std::string VersionText();

} // namespace link
