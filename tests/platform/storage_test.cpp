/*
 * Checks the wrappers for files, paths and registry keys against the real file system and
 * registry; tests that need files work in a temporary folder of their own.
 */
#include "platform/file.h"
#include "platform/path.h"
#include "platform/registry.h"
#include "tests/support/files.h"

#include <gmock/gmock.h>

namespace platform {
namespace {

using test::Hex;

TEST(File, TellsTheEndOfTheFileFromAReadError)
{
    const test::TempFolder folder;
    File writer = File::Open(folder / "a", GENERIC_WRITE, FILE_SHARE_READ, CREATE_NEW);
    // The append lands after the byte at offset 2, giving 00 00 01 02 03, and the resize then cuts
    // off the 03.
    ASSERT_TRUE(writer.Write(2, Hex("01")) && writer.Append(Hex("0203")) && writer.Resize(4));
    EXPECT_EQ(test::LoadFile(folder / "a"), Hex("0000 0102"));

    Bytes bytes(8);
    const File reader = File::OpenToRead(folder / "a");
    // From offset 1 three bytes are left; at offset 4 the count is zero, which means the end and
    // not an error. Read wants all eight bytes and fails, and the writer was opened without read
    // access, so its result is empty.
    EXPECT_EQ(reader.ReadSome(1, bytes), 3u);
    EXPECT_EQ(reader.ReadSome(4, bytes), 0u);
    EXPECT_FALSE(reader.Read(0, bytes));
    EXPECT_EQ(writer.ReadSome(0, bytes), std::nullopt);
}

TEST(Path, JoinsAndSplits)
{
    EXPECT_EQ(JoinPath("C:\\a\\", "b"), "C:\\a\\b");
    EXPECT_EQ(JoinPath("C:", "b"), "C:\\b");
    EXPECT_EQ(FolderOf("C:\\a.x\\b"), "C:\\a.x\\");
    EXPECT_EQ(ExtensionOf("C:\\a.x\\b"), "");
    EXPECT_EQ(ExtensionOf("b.c.KQR"), ".KQR");
}

TEST(Path, ListsOnlyFilesWithExactlyThatExtension)
{
    const test::TempFolder folder;
    // A folder named like a match must not be listed, nor c.wave, which a Windows wildcard can
    // match through its short name.
    ASSERT_TRUE(CreateFolders(folder / "deep\\er\\folder.wav\\"));
    for (const char* name : {"a.wav", "b.WAV", "c.wave"})
        test::SaveText(JoinPath(folder / "deep\\er", name), "");
    EXPECT_THAT(ListFiles(folder / "deep\\er", ".wav"), testing::UnorderedElementsAre("a.wav", "b.WAV"));
}

TEST(Registry, AValueIsReadOnlyAsItsOwnType)
{
    const std::string path = "\\Software\\Q5 Tev Registry Test";
    RegistryKey key = RegistryKey::Create(path);
    ASSERT_TRUE(key.WriteInt("int", -5) && key.WriteText("text", "abc") &&
                key.WriteBinary("bin", Hex("01020304")));

    const RegistryKey read = RegistryKey::Open(path);
    EXPECT_EQ(read.ReadInt("int"), -5);
    EXPECT_EQ(read.ReadText("text"), "abc");
    EXPECT_EQ(read.ReadBinary("bin"), Hex("01020304"));
    // "bin" holds four bytes, the size of an int, so only the stored type tells the two apart.
    EXPECT_FALSE(read.ReadInt("bin") || read.ReadInt("text") || read.ReadText("int") || read.Has("missing"));

    // RegDeleteKeyA takes a path without a leading backslash, hence the + 1.
    RegDeleteKeyA(HKEY_CURRENT_USER, path.c_str() + 1);
    EXPECT_FALSE(RegistryKey::Open(path));
}

} // namespace
} // namespace platform
