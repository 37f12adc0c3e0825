#pragma once

#include "forms/control.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace forms {

/// The classes that a designer or a gallery can offer, by page.
class TPalette
{
public:
    struct Entry
    {
        std::string Page;
        std::string ClassName;
        std::function<std::unique_ptr<TControl>()> Create; ///< Unset for a component that shows nothing.
    };

    template <std::derived_from<TControl> T>
    void Register(std::string page, std::string className)
    {
        entries_.push_back({std::move(page), std::move(className), [] { return std::make_unique<T>(); }});
    }

    /// Lists a class that is no control.
    void RegisterComponent(std::string page, std::string className)
    {
        entries_.push_back({std::move(page), std::move(className), nullptr});
    }

    /// In the order of registration.
    const std::vector<Entry>& GetEntries() const { return entries_; }

private:
    std::vector<Entry> entries_;
};

} // namespace forms
