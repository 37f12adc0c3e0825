#pragma once

#include "platform/lifetime.h"

#include <concepts>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

/// The window layer. Everything in it belongs to the thread that created it.
namespace forms {

class TComponent;

/// An event. Its handler takes the sender and the arguments, or only the arguments:
/// `[](TComponent& sender, int step) {}` and `[](int step) {}` both fit `TEvent<int>`.
template <class... Args>
class TEvent : public std::function<void(TComponent&, Args...)>
{
    using Function = std::function<void(TComponent&, Args...)>;

public:
    TEvent() = default;
    TEvent(std::nullptr_t) {}

    template <class Handler>
    requires std::invocable<Handler&, TComponent&, Args...> TEvent(Handler handler)
        : Function(std::move(handler))
    {}

    template <class Handler>
    requires(!std::invocable<Handler&, TComponent&, Args...> && std::invocable<Handler&, Args...>)
        TEvent(Handler handler)
        : Function([handler](TComponent&, Args... args) mutable { handler(args...); })
    {}
};

using TNotifyEvent = TEvent<>;

/// A pointer to a component that turns null when the component is destroyed. Take one before
/// anything that may run a handler or a message loop, and check it before going on:
///
///     const Watch self(this);
///     dialog.ShowModal();
///     if (!self)
///         return;
template <class T>
class Watch
{
public:
    Watch() = default;
    Watch(T* component) : component_(component)
    {
        if (component)
            lifetime_ = component->GetLifetime();
    }

    T* Get() const { return lifetime_.expired() ? nullptr : component_; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }

private:
    T* component_ = nullptr;
    std::weak_ptr<void> lifetime_;
};

/// Something that owns other components and fires events. It may be owned in turn, or live as a
/// member, on the stack or in a smart pointer. A handler may destroy the component that called it.
class TComponent
{
public:
    TComponent() = default;
    TComponent(const TComponent&) = delete;
    TComponent& operator=(const TComponent&) = delete;

    /// Destroys the owned components, the newest first.
    virtual ~TComponent();

    std::string Name;
    int Tag = 0;
    bool Designing = false; ///< Set by a form designer on the components that it shows.

    /// Creates a component that lives as long as this one, or until its `Free`.
    template <std::derived_from<TComponent> T, class... Args>
    T& Own(Args&&... args)
    {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& result = *component;
        TakeOwnership(std::move(component));
        return result;
    }

    void TakeOwnership(std::unique_ptr<TComponent> component);

    /// Destroys a component that is owned by another or was made by a plain `new`.
    /// A class whose objects are held in some other way overrides it.
    virtual void Free();

    std::weak_ptr<void> GetLifetime() const { return lifetime_.Watch(); }

protected:
    /// Calls the handler, if there is one. False when that destroyed this component: return at once.
    template <class... Args>
    bool Fire(const TEvent<Args...>& event, std::type_identity_t<Args>... args)
    {
        const Watch self(this);
        platform::Fire(event, *this, args...);
        return static_cast<bool>(self);
    }

private:
    TComponent* owner_ = nullptr;
    std::vector<std::unique_ptr<TComponent>> components_;
    platform::Lifetime lifetime_;
};

/// Gives a component's member a value for a scope, and the old one back if the component still lives.
template <class T>
class WatchedValue
{
public:
    WatchedValue(TComponent& component, T& member, std::type_identity_t<T> value)
        : component_(&component), member_(member), old_(std::exchange(member, value))
    {}
    WatchedValue(const WatchedValue&) = delete;
    WatchedValue& operator=(const WatchedValue&) = delete;

    ~WatchedValue()
    {
        if (component_)
            member_ = old_;
    }

private:
    Watch<TComponent> component_;
    T& member_;
    T old_;
};

} // namespace forms
