#pragma once

#include "platform/handle.h"

#include <string>

namespace platform {

/// The DLL or program that this code is linked into.
HMODULE ThisModule();

/// One more reference to this module.
Library PinThisModule();

/// Marks this module's code as needed for as long as it lives. Every window holds one, and so does every
/// running window procedure, which a dialog or a menu may keep on the stack long after its window has gone.
class ModuleUse
{
public:
    ModuleUse();
    ModuleUse(const ModuleUse&) = delete;
    ModuleUse& operator=(const ModuleUse&) = delete;
    ~ModuleUse();
};

/// For the moment before the host unloads the DLL: while a `ModuleUse` exists, this keeps it loaded for good.
/// Any thread.
void StayLoadedIfInUse();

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
