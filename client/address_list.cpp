/*
 * Keeps the address book in memory and moves it to and from an INI file. The file has a main
 * section with a count and one numbered section for each entry. Saving numbers the sections by
 * list index; loading takes the numbers that are both present and below the count, in ascending
 * order. An index is therefore only a position, which a deletion or a reload may change.
 */
#include "client/address_list.h"

#include "platform/ini.h"
#include "platform/path.h"
#include "platform/text.h"

#include <set>
#include <stdexcept>

namespace client {
namespace {

constexpr char MainSection[] = "MAIN";
constexpr std::string_view EntryPrefix = "ADDRESS-";

std::string EntrySection(int32_t number)
{
    return std::string(EntryPrefix) + std::to_string(number);
}

/// Goes by the sections that exist, because the count in a damaged file may be in the billions.
std::set<int32_t> EntryNumbers(const platform::IniFile& ini)
{
    // Without a count the limit is 0, so no entry is loaded whatever sections there are.
    const int32_t count = ini.ReadInt(MainSection, "Count").value_or(0);
    // The set sorts by number, so entry 10 follows entry 2, and a section that appears twice
    // counts once.
    std::set<int32_t> numbers;
    for (const std::string_view section : ini.Sections())
    {
        // `substr` throws when it starts past the end, and MAIN has 4 characters against the
        // prefix's 8.
        const std::string_view digits = section.substr(std::min(EntryPrefix.size(), section.size()));
        const int32_t number = platform::ParseInt(digits).value_or(-1);
        // The name is built again from the number and compared, which rejects other prefixes and
        // spellings: ADDRESS-07 does not match ADDRESS-7.
        if (number >= 0 && number < count && platform::EqualsNoCase(section, EntrySection(number)))
            numbers.insert(number);
    }
    return numbers;
}

} // namespace

int CAddressList::Add(CAddressItem item)
{
    items_.push_back(std::move(item));
    return Count() - 1;
}

int CAddressList::AddAddress(std::string address, int32_t port, std::string description)
{
    return Add({std::move(address), port, std::move(description)});
}

void CAddressList::Delete(int index)
{
    if (index < 0 || index >= Count())
        throw std::out_of_range("No such address book entry");
    items_.erase(items_.begin() + index);
}

int CAddressList::Find(std::string_view address, int32_t port) const
{
    for (int index = 0; index < Count(); ++index)
    {
        if (items_[index].Port == port && platform::EqualsNoCase(items_[index].Address, address))
            return index;
    }
    return -1;
}

void CAddressList::LoadFromFile(const std::string& path)
{
    Clear();
    if (path.empty())
        return;

    const platform::IniFile ini(path);
    // Gaps close up: sections 0 and 2 become the entries 0 and 1, and the next save numbers them
    // so.
    for (const int32_t number : EntryNumbers(ini))
    {
        const std::string section = EntrySection(number);
        // Missing texts do not drop the entry, and a port that cannot be read becomes 3300.
        AddAddress(ini.ReadText(section, "Address"),
                   ini.ReadInt(section, "Port").value_or(CAddressItem::DefaultPort),
                   ini.ReadText(section, "Description"));
    }
}

void CAddressList::SaveToFile(const std::string& path) const
{
    if (path.empty())
        return;
    platform::CreateFolders(platform::FolderOf(path));

    platform::IniFile ini(path);
    // Clears the old sections first. Otherwise, after a list shrinks from five entries to three,
    // ADDRESS-3 and ADDRESS-4 would stay in the file.
    for (const std::string& section : ini.Sections())
        ini.EraseSection(section);

    ini.WriteInt(MainSection, "Count", Count());
    for (int index = 0; index < Count(); ++index)
    {
        const std::string section = EntrySection(index);
        ini.WriteText(section, "Address", items_[index].Address);
        ini.WriteInt(section, "Port", items_[index].Port);
        ini.WriteText(section, "Description", items_[index].Description);
    }
}

} // namespace client
