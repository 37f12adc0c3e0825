#include "platform/data_protection.h"

#include "platform/handle.h"

#include <wincrypt.h>

namespace platform {
namespace {

void FreeLocal(void* memory)
{
    LocalFree(memory);
}

/// Runs one of the two functions, which differ in their second parameter only.
std::optional<Bytes> Transform(auto function, ByteView bytes)
{
    DATA_BLOB in{static_cast<DWORD>(bytes.size()),
                 reinterpret_cast<BYTE*>(const_cast<std::byte*>(bytes.data()))};
    DATA_BLOB out{};
    if (!function(&in, nullptr, nullptr, nullptr, nullptr, CRYPTPROTECT_UI_FORBIDDEN, &out))
        return std::nullopt;

    const Owned<void*, FreeLocal> owner(out.pbData);
    const ByteView result = std::as_bytes(std::span(out.pbData, out.cbData));
    return Bytes(result.begin(), result.end());
}

} // namespace

std::optional<Bytes> ProtectText(const std::string& text)
{
    // Windows protects no empty block, so an empty text is kept as its NUL.
    return Transform(CryptProtectData, TextBytes({text.c_str(), std::max<size_t>(text.size(), 1)}));
}

std::optional<std::string> UnprotectText(ByteView bytes)
{
    const auto text = Transform(CryptUnprotectData, bytes);
    return text ? std::optional(std::string(FieldText(*text))) : std::nullopt;
}

} // namespace platform
