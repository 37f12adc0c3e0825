#pragma once

#include "platform/bytes.h"

#include <string>

namespace test {

/// A new empty folder that is removed, with all in it, when the object goes.
class TempFolder
{
public:
    TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder();

    const std::string& Path() const { return path_; }
    std::string operator/(std::string_view name) const;

private:
    std::string path_;
};

/// A file's bytes. Fails the test when it cannot be read.
platform::Bytes LoadFile(const std::string& path);
std::string LoadText(const std::string& path);

/// Creates or replaces a file. Fails the test when that cannot be done.
void SaveFile(const std::string& path, platform::ByteView bytes);
void SaveText(const std::string& path, std::string_view text);

/// The path of a DLL or program that was built beside the tests.
std::string BuiltFile(std::string_view name);

/// Literal bytes from pairs of hexadecimal digits; blanks between them mean nothing.
platform::Bytes Hex(std::string_view digits);

} // namespace test
