// What the host does when its plug-in calls.

#include "simhost/host.h"

namespace simhost {
namespace {

using namespace platform;
namespace command = link::command;
namespace notification = link::notification;

constexpr int32_t Done = 0;

// A block too short for a whole address gives an empty result, which the caller stores as well, so
// such an order clears the peer named before.
std::optional<link::TServerAddress> ReadAddress(ByteView block)
{
    ByteReader in(block);
    const auto address = in.Read<link::TServerAddress>();
    return in.Ok() ? std::optional(address) : std::nullopt;
}

} // namespace

int32_t Host::Receive(intptr_t instance, int32_t code, int32_t value, int32_t size, void* data)
{
    const ByteSpan block = BlockOf(data, size);
    // Recorded before anything acts on it, so the record holds the bytes as the plug-in passed
    // them, not an answer written into the block later, and keeps the call even if the script
    // throws.
    calls_.Add({instance, code, value, size, Bytes(block.begin(), block.end()), GetCurrentThreadId()});

    // The script is copied out and the lock released before it runs, so it may call this host,
    // even to replace itself.
    const Script script = [&] {
        const Lock lock(lock_);
        const auto found = scripts_.find(code);
        return found != scripts_.end() ? found->second : nullptr;
    }();
    const std::optional<int32_t> answer = script ? script(value, block) : std::nullopt;
    return answer ? *answer : Execute(code, value, block);
}

int32_t Host::Execute(int32_t code, int32_t value, ByteSpan data)
{
    switch (code)
    {
    case command::ReadItem:
        return Item(value, data);
    case command::SetSquelched:
        return TakeSquelchState(value);
    case command::SetRadioInfo:
        return TakeRadio(data);
    case command::SendDemodMessage:
        return TakeDemodMessage(data);
    case command::NextPlugin:
        return NextPlugin(data);
    case command::StartPlugin:
        return SwitchTo(FieldText(data)) ? Done : link::NotAvailable;
    case command::SelectAudioPoint:
        Set(audioSelected_, value == link::AudioPoint);
        return Done;
    case command::ClientAddress:
    case command::ServerAddress:
        Set(peer_, ReadAddress(data));
        return Done;
    case command::SetRecording:
    case command::ShowHostWindow:
    case command::WindowClosed:
    case command::InstanceEnded:
        return Done;
    default:
        return ChangeItem(code, value, data);
    }
}

int32_t Host::ChangeItem(int32_t code, int32_t value, ByteView data)
{
    // A code that sets no item is refused here. So is the value `NotAvailable`: once stored, it
    // would read back through `Item` as an item that the host lacks.
    const std::optional<int32_t> item = ItemSetBy(code);
    if (!item || value == link::NotAvailable)
        return link::NotAvailable;

    // Bins pass through. Only without them is the value a resolution bandwidth.
    if (*item == notification::Spectrum && !data.empty())
        Notify(*item, value, data);
    else
        Change(*item, value, data);
    return Done;
}

int32_t Host::TakeSquelchState(int32_t conditionsMet)
{
    // The item's value mixes the enabling bit with the conditions, and only the conditions count
    // here. A value of 3 leaves condition 2: with 2 met the squelch opens, with 0 met it closes.
    // With no condition set the result is open.
    const int32_t conditions = Item(notification::SquelchSettings) & ~SquelchSettings::Enabled;
    Change(notification::Squelched, (conditionsMet & conditions) != conditions);
    return Done;
}

int32_t Host::TakeRadio(ByteView block)
{
    const std::optional<RadioRecord> radio = RadioRecord::Read(block);
    if (!radio)
        return link::NotAvailable;
    if (radio->SameReceiver(Radio()))
        SetRadio(*radio);
    else
        ChangeRadio(*radio);
    return Done;
}

} // namespace simhost
