#pragma once

#include <functional>
#include <memory>
#include <utility>

namespace platform {

/// A member that tells code which has called out to a handler whether the handler destroyed the object:
///
///     const auto self = lifetime_.Watch();
///     Fire(OnClick);
///     if (self.expired())
///         return;
class Lifetime
{
public:
    Lifetime() = default;
    Lifetime(const Lifetime&) = delete;
    Lifetime& operator=(const Lifetime&) = delete;

    std::weak_ptr<void> Watch() const { return token_; }

    /// Expires every watch that has been taken so far.
    void Renew() { token_ = std::make_shared<char>(); }

private:
    std::shared_ptr<void> token_ = std::make_shared<char>();
};

/// Calls an event's handler, if it has one. The handler is copied, so it may rebind or destroy the event.
template <class... Parameters, class... Arguments>
void Fire(const std::function<void(Parameters...)>& event, Arguments&&... arguments)
{
    // Not taken by value: that would wrap an empty event of a derived class in one that seems set.
    if (const auto handler = event)
        handler(std::forward<Arguments>(arguments)...);
}

/// Gives a variable a value until the end of the scope, and then its old one back.
template <class T>
class ScopedValue
{
public:
    ScopedValue(T& variable, T value) : variable_(variable), old_(std::exchange(variable, std::move(value)))
    {}
    ScopedValue(const ScopedValue&) = delete;
    ScopedValue& operator=(const ScopedValue&) = delete;
    ~ScopedValue() { variable_ = std::move(old_); }

private:
    T& variable_;
    T old_;
};

} // namespace platform
