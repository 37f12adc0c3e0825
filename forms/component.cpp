#include "forms/component.h"

#include <algorithm>

namespace forms {

TComponent::~TComponent()
{
    // Each leaves the list before it is destroyed, since its destructor may free another.
    while (!components_.empty())
    {
        const std::unique_ptr<TComponent> newest = std::move(components_.back());
        components_.pop_back();
    }
}

void TComponent::TakeOwnership(std::unique_ptr<TComponent> component)
{
    component->owner_ = this;
    components_.push_back(std::move(component));
}

void TComponent::Free()
{
    if (owner_)
    {
        auto& siblings = owner_->components_;
        const auto entry = std::ranges::find(siblings, this, &std::unique_ptr<TComponent>::get);
        if (entry == siblings.end())
            return; // Its owner is destroying it already.
        entry->release();
        siblings.erase(entry);
    }
    delete this;
}

} // namespace forms
