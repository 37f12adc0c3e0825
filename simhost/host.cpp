// The host's state and the life of its plug-in instance.

#include "simhost/host.h"

#include <atomic>

namespace simhost {
namespace {

using namespace platform;

// A plug-in finds its instances by id, whichever host they belong to.
std::atomic<int32_t> nextId = 1000;

} // namespace

Host::Host(std::string_view serial)
    : id_(nextId++), radio_(serial), slot_(std::bind_front(&Host::Receive, this))
{
    ListPlugins({StandardDemodulator, DrmDemodulator});
}

Host::~Host()
{
    Close();
}

intptr_t Host::Start(const Plugin& plugin, std::optional<int32_t> id)
{
    if (id)
        Set(id_, *id);
    Listen(std::bind_front(plugin.Exports().notify, Id()));

    // The record lives only for the call, which shows up a plug-in that keeps the pointer.
    int32_t startValue = -1;
    const intptr_t instance = plugin.Exports().start(Id(), Radio().Get(), Callback(), &startValue);
    Set(startValue_, startValue);
    Set(instance_, instance);
    if (instance == link::NoInstance)
        Listen(nullptr);
    return instance;
}

void Host::Close()
{
    if (Instance() == link::NoInstance)
        return;
    Set(instance_, link::NoInstance);
    Notify(link::notification::CloseInstance);
    Listen(nullptr);
}

int32_t Host::Id() const
{
    return Get(id_);
}

intptr_t Host::Instance() const
{
    return Get(instance_);
}

int32_t Host::StartValue() const
{
    return Get(startValue_);
}

void Host::Listen(Listener listener)
{
    Set(listener_, std::move(listener));
}

void Host::Answer(int32_t code, Script script)
{
    const Lock lock(lock_);
    scripts_[code] = std::move(script);
}

void Host::AlwaysAnswer(int32_t code, int32_t result)
{
    Answer(code, [result](int32_t, ByteSpan) { return result; });
}

std::optional<link::TServerAddress> Host::Peer() const
{
    return Get(peer_);
}

bool Host::AudioSelected() const
{
    return Get(audioSelected_);
}

int32_t Host::Item(int32_t item, ByteSpan block) const
{
    const Lock lock(lock_);
    const auto found = items_.find(item);
    if (found == items_.end())
        return link::NotAvailable;
    const ItemState& state = found->second;
    std::copy_n(state.block.begin(), std::min(state.block.size(), block.size()), block.begin());
    return state.value;
}

void Host::SetItem(int32_t item, int32_t value, ByteView block)
{
    const Lock lock(lock_);
    ItemState& state = items_[item];
    state.value = value;
    if (!block.empty())
        state.block.assign(block.begin(), block.end());
}

void Host::RemoveItem(int32_t item)
{
    const Lock lock(lock_);
    items_.erase(item);
}

void Host::Change(int32_t item, int32_t value, ByteView block)
{
    SetItem(item, value, block);
    Notify(item, value, block);
}

RadioRecord Host::Radio() const
{
    return Get(radio_);
}

void Host::SetRadio(const RadioRecord& radio)
{
    Set(radio_, radio);
}

void Host::ChangeRadio(const RadioRecord& radio)
{
    SetRadio(radio);
    const RadioRecord copy = radio;
    NotifyRaw(link::notification::RadioInfo, 0, static_cast<int32_t>(copy.View().size()),
              const_cast<link::TUlxRadioInfo*>(copy.Get()));
}

} // namespace simhost
