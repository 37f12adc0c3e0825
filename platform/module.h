#pragma once

#include "platform/handle.h"

#include <string>

namespace platform {

/// The DLL or program that this code is linked into.
HMODULE ThisModule();

/// One more reference to this module.
Library PinThisModule();

std::string ModulePath(HMODULE module);

struct Version
{
    unsigned major = 0;
    unsigned minor = 0;
    unsigned release = 0;
};

/// The file version in a module's version resource; zeros when it has none.
Version ModuleVersion(HMODULE module);

} // namespace platform
