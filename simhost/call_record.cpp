#include "simhost/call_record.h"

#include "link/host_interface.h"

#include <iterator>

namespace simhost {

using platform::Lock;

void CallRecord::Add(const Call& call)
{
    const Lock lock(lock_);
    if (enabled_)
        calls_.push_back(call);
}

void CallRecord::Clear()
{
    const Lock lock(lock_);
    calls_ = std::vector<Call>();
}

void CallRecord::Disable()
{
    const Lock lock(lock_);
    enabled_ = false;
    Clear();
}

std::vector<Call> CallRecord::All() const
{
    const Lock lock(lock_);
    return calls_;
}

std::vector<Call> CallRecord::All(int32_t code) const
{
    const Lock lock(lock_);
    std::vector<Call> found;
    std::ranges::copy_if(calls_, std::back_inserter(found),
                         [code](const Call& call) { return call.code == code; });
    return found;
}

std::optional<Call> CallRecord::Last(int32_t code) const
{
    const std::vector<Call> found = All(code);
    return found.empty() ? std::nullopt : std::optional(found.back());
}

std::vector<int32_t> CallRecord::Values(int32_t code) const
{
    std::vector<int32_t> values;
    std::ranges::transform(All(code), std::back_inserter(values), &Call::value);
    return values;
}

size_t CallRecord::Count(int32_t code, int32_t value) const
{
    return std::ranges::count(Values(code), value);
}

std::vector<CodeAndValue> CallRecord::Commands() const
{
    const Lock lock(lock_);
    std::vector<CodeAndValue> commands;
    for (const Call& call : calls_)
        if (call.code != link::command::ReadItem && call.code != link::command::NextPlugin)
            commands.emplace_back(call.code, call.value);
    return commands;
}

} // namespace simhost
