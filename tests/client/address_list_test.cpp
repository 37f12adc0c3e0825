/*
 * Tests the address list: searching, adding and deleting in memory, and loading from and saving to
 * an INI file. The file tests write text into a temporary folder, load it through Loaded and
 * compare all items in order, so an extra item fails as well as a missing one.
 */
#include "client/address_list.h"
#include "tests/support/files.h"

#include <gmock/gmock.h>

namespace client {
namespace {

using testing::ElementsAre;

std::vector<CAddressItem> Loaded(const std::string& path)
{
    CAddressList list;
    // Every load starts from a list with an entry, so the comparisons also show that loading
    // replaces what was there.
    list.AddAddress("stale", 1, "");
    list.LoadFromFile(path);

    std::vector<CAddressItem> items;
    for (int index = 0; index < list.Count(); ++index)
        items.push_back(list.Get(index));
    return items;
}

TEST(AddressList, FindIgnoresCaseButNotBlanksOrThePort)
{
    CAddressList list;
    list.AddAddress("localhost", 1, "");
    // Adding returns the index of the new entry.
    EXPECT_EQ(list.AddAddress("localhost", 2, ""), 1);
    EXPECT_EQ(list.Find("LOCALHOST", 2), 1);
    EXPECT_EQ(list.Find("localhost ", 2), -1);
    EXPECT_EQ(list.Find("localhost", 3), -1);

    list.Delete(0);
    // The second entry has moved up, which leaves index 1 out of range.
    EXPECT_EQ(list.Find("localhost", 2), 0);
    EXPECT_THROW(list.Delete(1), std::out_of_range);
}

TEST(AddressList, LoadSkipsGapsAndSaveRenumbersAndDropsOtherSections)
{
    const test::TempFolder folder;
    const std::string path = folder / "AddressList.ini";
    // A count of 3 covers sections 0 to 2. Section 1 is missing and is skipped, section 3 lies
    // beyond the count, and the names match in either case. The missing port becomes 3300.
    test::SaveText(path, "[ADDRESS-2]\r\nAddress=b\r\nPort=7\r\nDescription=Roof\r\n[Other]\r\nA=1\r\n"
                         "[MAIN]\r\nCount=3\r\n[address-0]\r\nAddress=a\r\n[ADDRESS-3]\r\nAddress=c\r\n");
    EXPECT_THAT(Loaded(path), ElementsAre(CAddressItem{"a", 3300, ""}, CAddressItem{"b", 7, "Roof"}));

    CAddressList list;
    list.LoadFromFile(path);
    list.SaveToFile(path);
    EXPECT_EQ(test::LoadText(path), "[MAIN]\r\nCount=2\r\n"
                                    "[ADDRESS-0]\r\nAddress=a\r\nPort=3300\r\nDescription=\r\n"
                                    "[ADDRESS-1]\r\nAddress=b\r\nPort=7\r\nDescription=Roof\r\n");
}

TEST(AddressList, SaveCreatesItsFoldersAndKeepsLongTextsAndLineBreaksInTheirKey)
{
    const test::TempFolder folder;
    const std::string path = folder / "Kestrova\\Plugins\\AddressList.ini";
    EXPECT_THAT(Loaded(path), ElementsAre());

    CAddressList list;
    // If the line break were written as it is, the rest would be read back as a Port key. It comes
    // back as a blank.
    list.AddAddress("a\nPort=1", 2, std::string(5000, 'x'));
    list.SaveToFile(path);
    EXPECT_THAT(Loaded(path), ElementsAre(CAddressItem{"a Port=1", 2, std::string(5000, 'x')}));

    list.SaveToFile("");
    EXPECT_THAT(Loaded(""), ElementsAre());
}

TEST(AddressList, HugeCountLoadsTheSectionsThatExist)
{
    const test::TempFolder folder;
    // Trying every index up to this count would take far too long. The port is not a number, so it
    // becomes 3300.
    test::SaveText(folder / "a.ini", "[MAIN]\nCount=2147483647\n[ADDRESS-2000000000]\nAddress=far\nPort=x\n");
    EXPECT_THAT(Loaded(folder / "a.ini"), ElementsAre(CAddressItem{"far", 3300, ""}));
}

} // namespace
} // namespace client
