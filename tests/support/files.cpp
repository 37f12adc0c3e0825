#include "tests/support/files.h"

#include "platform/file.h"
#include "platform/module.h"
#include "platform/path.h"
#include "platform/text.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace test {

using namespace platform;

TempFolder::TempFolder()
{
    static int count = 0;
    const std::string name = Format("q5tev-%lu-%d", GetCurrentProcessId(), ++count);
    path_ = JoinPath(std::filesystem::temp_directory_path().string(), name);
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
}

TempFolder::~TempFolder()
{
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

std::string TempFolder::operator/(std::string_view name) const
{
    return JoinPath(path_, name);
}

Bytes LoadFile(const std::string& path)
{
    const File file = File::OpenToRead(path);
    Bytes bytes(static_cast<size_t>(file.Size().value_or(0)));
    EXPECT_TRUE(file && file.Read(0, bytes)) << "cannot read " << path;
    return bytes;
}

std::string LoadText(const std::string& path)
{
    return std::string(AsText(LoadFile(path)));
}

void SaveFile(const std::string& path, ByteView bytes)
{
    EXPECT_TRUE(File::Open(path, GENERIC_WRITE, 0, CREATE_ALWAYS).Write(0, bytes)) << "cannot write " << path;
}

void SaveText(const std::string& path, std::string_view text)
{
    SaveFile(path, TextBytes(text));
}

std::string BuiltFile(std::string_view name)
{
    return JoinPath(FolderOf(ModulePath(nullptr)), name);
}

Bytes Hex(std::string_view digits)
{
    std::string packed(digits);
    std::erase(packed, ' ');
    Bytes bytes;
    for (size_t i = 0; i < packed.size(); i += 2)
        bytes.push_back(static_cast<std::byte>(std::stoi(packed.substr(i, 2), nullptr, 16)));
    return bytes;
}

} // namespace test
