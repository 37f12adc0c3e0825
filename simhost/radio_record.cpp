/*
 * Builds, copies, checks and compares radio records, which carry 32-bit pointers into their own
 * bytes. Each pointer field in `bytes_` is null or points into `bytes_`, so whenever the bytes
 * land at a new address, the pointers must move by the same distance. A new record is laid out
 * with offsets first, and records are compared as offsets too.
 */
#include "simhost/radio_record.h"

#include "simhost/items.h"

namespace simhost {
namespace {

using link::RadioInfoPointerOffsets;
using link::TUlxRadioInfo;
using namespace platform;

constexpr size_t ModelField = RadioInfoPointerOffsets[0];
constexpr size_t ModesField = RadioInfoPointerOffsets[3];
constexpr size_t RangeField = RadioInfoPointerOffsets[std::size(RadioInfoPointerOffsets) - 1];

constexpr int32_t Modes[] = {mode::CW, mode::AM, mode::FMN, mode::LSB, mode::USB, mode::DRM};
constexpr int32_t FrequencyRange[] = {LowestFrequency, HighestFrequency};

uint32_t AddressOf(ByteView block)
{
    return static_cast<uint32_t>(reinterpret_cast<uintptr_t>(block.data()));
}

uint32_t GetField(ByteView block, size_t field)
{
    return ByteReader(block.subspan(field)).Read<uint32_t>();
}

void SetField(ByteSpan block, size_t field, uint32_t value)
{
    std::ranges::copy(BytesOf(value), block.subspan(field).begin());
}

// Null stays null. The sum wraps, so an unsigned distance serves both directions: from 0x5000 to
// 0x3000 it is 0xFFFFE000, which takes 0x5040 to 0x3040.
void MovePointers(ByteSpan block, uint32_t distance)
{
    for (const size_t field : RadioInfoPointerOffsets)
        if (const uint32_t pointer = GetField(block, field))
            SetField(block, field, pointer + distance);
}

} // namespace

RadioRecord::RadioRecord(std::string_view serial, int32_t maxVolume, int32_t volumeStep)
{
    TUlxRadioInfo head{.MaxVolume = maxVolume, .VolumeStep = volumeStep};
    SetFieldText(head.SerialNumber, serial);

    ByteWriter out;
    const auto append = [&](size_t field, ByteView data) {
        // Offsets count from the start of the head, so none is 0 and taken for null. The modes
        // fill 24 bytes, which puts the range at the head's size plus 24.
        SetField(WritableBytesOf(head), field, static_cast<uint32_t>(sizeof head + out.View().size()));
        out.Block(data);
    };
    append(ModesField, BytesOf(Modes));
    append(RangeField, BytesOf(FrequencyRange));
    append(ModelField, ByteWriter().Text(ModelText).View());
    head.Size = static_cast<uint32_t>(sizeof head + out.View().size());

    bytes_ = ByteWriter().Write(head).Block(out.View()).Take();
    MovePointers(bytes_, AddressOf(bytes_));
}

RadioRecord::RadioRecord(ByteView block) : bytes_(block.begin(), block.end())
{
    MovePointers(bytes_, AddressOf(bytes_) - AddressOf(block));
}

RadioRecord& RadioRecord::operator=(const RadioRecord& other)
{
    // The copy's pointers already fit its own buffer, and the swap hands that buffer over unmoved.
    // Assigning the bytes alone would leave pointers into `other`.
    RadioRecord(other).bytes_.swap(bytes_);
    return *this;
}

std::optional<RadioRecord> RadioRecord::Read(ByteView block)
{
    if (block.size() < sizeof(TUlxRadioInfo) || GetField(block, 0) != block.size())
        return std::nullopt;
    // The subtraction wraps for a pointer below the block, so one comparison guards both ends. For
    // 0x200 bytes at 0x1000, 0x11FF passes, while 0x1200 and 0x0FFF fail.
    for (const size_t field : RadioInfoPointerOffsets)
        if (const uint32_t pointer = GetField(block, field);
            pointer && pointer - AddressOf(block) >= block.size())
            return std::nullopt;
    return RadioRecord(block);
}

const TUlxRadioInfo* RadioRecord::Get() const
{
    return reinterpret_cast<const TUlxRadioInfo*>(bytes_.data());
}

std::string RadioRecord::Model() const
{
    const uint32_t pointer = GetField(bytes_, ModelField);
    return std::string(pointer ? FieldText(View().subspan(pointer - AddressOf(bytes_))) : "");
}

bool RadioRecord::SameReceiver(const RadioRecord& other) const
{
    return Neutral() == other.Neutral();
}

Bytes RadioRecord::Neutral() const
{
    Bytes bytes = bytes_;
    // The copied pointers still refer to `bytes_`, so its address, not that of the copy, turns
    // them back into offsets.
    MovePointers(bytes, -AddressOf(bytes_));
    SetFieldText(reinterpret_cast<TUlxRadioInfo*>(bytes.data())->SerialNumber, "");
    return bytes;
}

} // namespace simhost
