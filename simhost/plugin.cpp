/*
 * Takes a plug-in from a DLL or from functions linked in, initialises it once and keeps what it
 * answered. For a DLL, all four exports are looked up before `Init` calls one of them. A
 * constructor that throws there leaves no object, so `done` is not called for a plug-in that was
 * not initialised.
 */
#include "simhost/plugin.h"

#include <stdexcept>

namespace simhost {
namespace {

template <class Function>
void Bind(Function*& function, HMODULE library, const char* name)
{
    function = platform::FindExport<Function>(library, name);
    if (!function)
        throw std::runtime_error(std::string("The plug-in does not export ") + name);
}

} // namespace

Plugin::Plugin(const std::string& path, const char* hostText) : library_(LoadLibraryA(path.c_str()))
{
    if (!library_)
        throw std::runtime_error("Cannot load " + path);
    Bind(exports_.init, library_.Get(), "ulxPluginInit");
    Bind(exports_.start, library_.Get(), "ulxPluginStart");
    Bind(exports_.notify, library_.Get(), "ulxPluginNotify");
    Bind(exports_.done, library_.Get(), "ulxPluginDone");
    Init(hostText);
}

Plugin::Plugin(const PluginExports& exports, const char* hostText) : exports_(exports)
{
    Init(hostText);
}

void Plugin::Init(const char* hostText)
{
    // Zeroed, so the name is empty when the plug-in writes none.
    char name[link::PluginNameSize] = {};
    initResult_ = exports_.init(0, hostText, name, sizeof name);
    name_ = platform::FieldText(name);
}

} // namespace simhost
