#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace client {

struct CAddressItem
{
    static constexpr int32_t DefaultPort = 3300;

    std::string Address; ///< Whatever the user entered; it is not looked up or tidied.
    int32_t Port = DefaultPort;
    std::string Description;

    bool operator==(const CAddressItem&) const = default;
};

/// The servers that the user has connected to. An index out of range throws `std::out_of_range`.
class CAddressList
{
public:
    int Count() const { return static_cast<int>(items_.size()); }
    CAddressItem& Get(int index) { return items_.at(index); }

    /// Both append an entry and return its index.
    int Add(CAddressItem item);
    int AddAddress(std::string address, int32_t port, std::string description);

    void Delete(int index);
    void Clear() { items_.clear(); }

    /// The index of the first entry with this port and, in any letter case, this address; -1 without one.
    int Find(std::string_view address, int32_t port) const;

    /// Replaces the entries. A missing file or an empty path leaves none.
    void LoadFromFile(const std::string& path);

    /// Replaces all that the file holds, and creates its folder when missing. An empty path saves nothing.
    void SaveToFile(const std::string& path) const;

private:
    std::vector<CAddressItem> items_;
};

} // namespace client
