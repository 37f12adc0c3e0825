#pragma once

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <string_view>
#include <type_traits>
#include <vector>

namespace platform {

static_assert(std::endian::native == std::endian::little, "wire and file values are copied as they lie");

using Bytes = std::vector<std::byte>;
using ByteView = std::span<const std::byte>;
using ByteSpan = std::span<std::byte>;

template <class T>
concept Plain = std::is_trivially_copyable_v<T> && !std::is_pointer_v<T>;

template <Plain T>
ByteView BytesOf(const T& value)
{
    return std::as_bytes(std::span(&value, 1));
}

template <Plain T>
ByteSpan WritableBytesOf(T& value)
{
    return std::as_writable_bytes(std::span(&value, 1));
}

/// The characters of a text, without a NUL.
inline ByteView TextBytes(std::string_view text)
{
    return std::as_bytes(std::span(text));
}

inline std::string_view AsText(ByteView bytes)
{
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

/// A block as the host passes it. Empty when the pointer is null or the size is not positive.
inline ByteSpan BlockOf(void* data, int32_t size)
{
    return data && size > 0 ? ByteSpan(static_cast<std::byte*>(data), size) : ByteSpan();
}

/// The text in a fixed field: up to its first NUL, or the whole field when it has none.
inline std::string_view FieldText(std::span<const char> field)
{
    return {field.begin(), std::ranges::find(field, '\0')};
}

inline std::string_view FieldText(ByteView field)
{
    return FieldText(std::span(AsText(field)));
}

/// Fills a fixed field with as much of a text as leaves room for a NUL, and the rest with zeros.
inline void SetFieldText(std::span<char> field, std::string_view text)
{
    std::ranges::fill(field, '\0');
    if (!field.empty())
        text.copy(field.data(), field.size() - 1);
}

/// Reads bytes that come from outside. A read past the end yields zeros or an empty view, and so does
/// every read after it, so a caller checks `Ok` once. Views point into the bytes being read.
class ByteReader
{
public:
    explicit ByteReader(ByteView bytes) : rest_(bytes) {}

    bool Ok() const { return ok_; }
    ByteView Rest() const { return rest_; }

    ByteView Block(size_t size)
    {
        if (size > rest_.size())
            return Fail();
        const ByteView block = rest_.first(size);
        rest_ = rest_.subspan(size);
        return block;
    }

    template <Plain T>
    T Read()
    {
        T value{};
        std::ranges::copy(Block(sizeof value), WritableBytesOf(value).begin());
        return value;
    }

    uint8_t Byte() { return Read<uint8_t>(); }
    int32_t Int32() { return Read<int32_t>(); }
    double Double() { return Read<double>(); }
    void Skip(size_t size) { Block(size); }

    /// A 32-bit size and that many bytes. A size of 0 or less is an empty block.
    ByteView SizedBlock() { return Block(std::max(Int32(), 0)); }

    /// A text and its NUL, which must be there.
    std::string_view Text()
    {
        const std::string_view text = FieldText(rest_);
        Skip(text.size() + 1);
        return ok_ ? text : std::string_view();
    }

    /// The text in a field of `size` bytes.
    std::string_view Field(size_t size) { return FieldText(Block(size)); }

private:
    ByteView Fail()
    {
        ok_ = false;
        rest_ = {};
        return {};
    }

    ByteView rest_;
    bool ok_ = true;
};

/// Builds bytes for the wire or a file.
class ByteWriter
{
public:
    ByteWriter& Block(ByteView block);
    ByteWriter& Zeros(size_t count);

    template <Plain T>
    ByteWriter& Write(const T& value)
    {
        return Block(BytesOf(value));
    }

    ByteWriter& Byte(uint8_t value) { return Write(value); }
    ByteWriter& Int32(int32_t value) { return Write(value); }
    ByteWriter& Double(double value) { return Write(value); }
    ByteWriter& SizedBlock(ByteView block) { return Int32(static_cast<int32_t>(block.size())).Block(block); }

    /// A text and its NUL.
    ByteWriter& Text(std::string_view text) { return Block(TextBytes(text)).Byte(0); }

    /// A text in a field of `size` bytes, cut so that it always ends with a NUL.
    ByteWriter& Field(std::string_view text, size_t size);

    ByteView View() const { return bytes_; }
    Bytes Take() { return std::move(bytes_); }

private:
    Bytes bytes_;
};

} // namespace platform
