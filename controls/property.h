#pragma once

#include "forms/control.h"

#include <type_traits>
#include <utility>

namespace controls {

/// Stores a property's value. False when it had that value already.
template <class T>
bool Assign(T& field, const std::type_identity_t<T>& value)
{
    return std::exchange(field, value) != value;
}

/// Stores a value that the control's look depends on, and invalidates the control if it is a new one.
template <class T>
void Restyle(forms::TControl& control, T& field, const std::type_identity_t<T>& value)
{
    if (Assign(field, value))
        control.Invalidate();
}

} // namespace controls
