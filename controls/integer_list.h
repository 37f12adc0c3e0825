#pragma once

#include <cstdint>
#include <deque>

namespace controls {

/// The samples of a traffic graph, the oldest first.
class TpdIntegerList
{
public:
    int Count() const { return static_cast<int>(items_.size()); }

    /// 0 when there is no such item.
    int32_t Item(int index) const { return Has(index) ? items_[index] : 0; }

    /// Returns the new item's index.
    int Add(int32_t value)
    {
        items_.push_back(value);
        return Count() - 1;
    }

    /// Does nothing when there is no such item.
    void Delete(int index)
    {
        if (Has(index))
            items_.erase(items_.begin() + index);
    }

    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }

private:
    bool Has(int index) const { return index >= 0 && index < Count(); }

    std::deque<int32_t> items_;
};

} // namespace controls
