/*
 * Moves radio records to new addresses and keeps the pointers inside them usable. A record is one
 * block of Size bytes whose pointer fields hold 32-bit addresses, so a move means adding the same
 * difference to each pointer that is not null. CopyRadioInfo does this for a local record,
 * AdoptRemoteRadioInfo for a peer's, which it checks before changing anything.
 */
#include "link/radio_info.h"

#include <cstdlib>

namespace link {
namespace {

/// 0, like a null field, for one that lies past the end.
uint32_t FieldAt(platform::ByteView record, size_t offset)
{
    platform::ByteReader in(record);
    in.Skip(offset);
    return in.Read<uint32_t>();
}

void WriteAt(platform::ByteSpan record, size_t offset, platform::ByteView bytes)
{
    std::ranges::copy(bytes, record.subspan(offset, bytes.size()).begin());
}

} // namespace

void FreeRadioInfo::operator()(TUlxRadioInfo* copy) const
{
    std::free(copy);
}

RadioInfoCopy CopyRadioInfo(const TUlxRadioInfo* record)
{
    if (!record || record->Size < sizeof record->Size || record->Size > INT32_MAX)
        return nullptr;

    RadioInfoCopy copy(
        static_cast<TUlxRadioInfo*>(std::calloc(std::max<size_t>(record->Size, sizeof(TUlxRadioInfo)), 1)));
    if (copy)
    {
        std::memcpy(copy.get(), record, record->Size);
        RelocateRadioInfo(RadioInfoBytes(*copy), RadioInfoAddress(copy.get()) - RadioInfoAddress(record));
    }
    return copy;
}

platform::ByteView RadioInfoBytes(const TUlxRadioInfo& record)
{
    return {reinterpret_cast<const std::byte*>(&record), record.Size};
}

platform::ByteSpan RadioInfoBytes(TUlxRadioInfo& record)
{
    return {reinterpret_cast<std::byte*>(&record), record.Size};
}

uint32_t RadioInfoAddress(const void* record)
{
    return static_cast<uint32_t>(reinterpret_cast<uintptr_t>(record));
}

// The sum wraps at 32 bits, so moves to lower addresses work too: from 0x5000 to 0x3000 delta is
// 0xFFFFE000, and pointer 0x5010 becomes 0x3010.
void RelocateRadioInfo(platform::ByteSpan record, uint32_t delta)
{
    for (const size_t offset : RadioInfoPointerOffsets)
        if (const uint32_t pointer = FieldAt(record, offset))
            WriteAt(record, offset, platform::BytesOf(pointer + delta));
}

bool AdoptRemoteRadioInfo(platform::ByteSpan record, uint32_t senderAddress)
{
    const auto pointsOutside = [&](size_t offset) {
        const uint32_t pointer = FieldAt(record, offset);
        // The unsigned difference also catches pointers in front of the record: with the sender at
        // 0x5000, 0x4FFF gives 0xFFFFFFFF, which is beyond any accepted size.
        return pointer != 0 && pointer - senderAddress >= record.size();
    };
    if (record.size() < sizeof(TUlxRadioInfo) ||
        FieldAt(record, offsetof(TUlxRadioInfo, Size)) != record.size() ||
        std::ranges::any_of(RadioInfoPointerOffsets, pointsOutside))
        return false;

    RelocateRadioInfo(record, RadioInfoAddress(record.data()) - senderAddress);
    WriteAt(record, offsetof(TUlxRadioInfo, SerialNumber),
            platform::ByteWriter().Text(RemoteClientText).View());
    return true;
}

} // namespace link
