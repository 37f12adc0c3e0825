#include "simhost/callback_slot.h"

#include <array>
#include <atomic>
#include <stdexcept>
#include <utility>

namespace simhost {
namespace {

constexpr size_t PoolSize = 32;

std::array<std::atomic<const CallbackSlot::Handler*>, PoolSize> handlers;

// Slots are used in turn, so that a late call for a host that has gone does not reach its successor.
std::atomic<size_t> nextSlot;

template <size_t Index>
int32_t __stdcall Enter(intptr_t instance, int32_t code, int32_t value, int32_t size, void* data)
{
    const CallbackSlot::Handler* handler = handlers[Index];
    return handler ? (*handler)(instance, code, value, size, data) : link::NotAvailable;
}

template <size_t... Index>
link::TUlxHostCallback EntryAt(size_t index, std::index_sequence<Index...>)
{
    static constexpr link::TUlxHostCallback entries[] = {Enter<Index>...};
    return entries[index];
}

} // namespace

CallbackSlot::CallbackSlot(Handler handler) : handler_(std::move(handler))
{
    for (size_t tries = 0; tries < PoolSize; ++tries)
    {
        index_ = nextSlot++ % PoolSize;
        if (const Handler* none = nullptr; handlers[index_].compare_exchange_strong(none, &handler_))
            return;
    }
    throw std::length_error("Too many hosts at once");
}

CallbackSlot::~CallbackSlot()
{
    handlers[index_] = nullptr;
}

link::TUlxHostCallback CallbackSlot::Get() const
{
    return EntryAt(index_, std::make_index_sequence<PoolSize>());
}

} // namespace simhost
