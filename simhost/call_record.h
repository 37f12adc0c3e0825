#pragma once

#include "platform/bytes.h"
#include "platform/sync.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace simhost {

/// One call of the host callback, as it came in.
struct Call
{
    intptr_t instance = 0;
    int32_t code = 0;
    int32_t value = 0;
    int32_t size = 0;
    platform::Bytes data; ///< A copy, made before the host wrote to it.
    DWORD thread = 0;

    /// The data up to its first NUL.
    std::string Text() const { return std::string(platform::FieldText(data)); }

    /// The data as a record; all zeros when it is too short.
    template <platform::Plain T>
    T As() const
    {
        return platform::ByteReader(data).Read<T>();
    }
};

using CodeAndValue = std::pair<int32_t, int32_t>;

/// The calls that a host has received, oldest first. Any thread.
class CallRecord
{
public:
    void Add(const Call& call);
    void Clear();

    /// Forgets all and keeps nothing more, for runs that are long or that watch the heap.
    void Disable();

    std::vector<Call> All() const;
    std::vector<Call> All(int32_t code) const;
    std::optional<Call> Last(int32_t code) const;
    std::vector<int32_t> Values(int32_t code) const;
    size_t Count(int32_t code) const { return All(code).size(); }
    size_t Count(int32_t code, int32_t value) const;

    /// Every call but those that only ask: reading an item and walking the plug-in list.
    std::vector<CodeAndValue> Commands() const;

private:
    mutable platform::CriticalSection lock_;
    std::vector<Call> calls_;
    bool enabled_ = true;
};

} // namespace simhost
