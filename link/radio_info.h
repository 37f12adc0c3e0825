#pragma once

#include "link/host_interface.h"

#include <memory>

namespace link {

struct FreeRadioInfo
{
    void operator()(TUlxRadioInfo* copy) const;
};

/// Owns a whole radio record. Its head is always there to read, padded with zeros if the record is shorter.
using RadioInfoCopy = std::unique_ptr<TUlxRadioInfo, FreeRadioInfo>;

/// A copy whose pointer fields point into the copy. Null for a null record, one too short to hold its own
/// size, and one too large to allocate.
RadioInfoCopy CopyRadioInfo(const TUlxRadioInfo* record);

/// All `Size` bytes of a record.
platform::ByteView RadioInfoBytes(const TUlxRadioInfo& record);
platform::ByteSpan RadioInfoBytes(TUlxRadioInfo& record);

/// The address of a record as its pointer fields hold it.
uint32_t RadioInfoAddress(const void* record);

/// Adds `delta` to every pointer field that is not null and lies inside `record`.
void RelocateRadioInfo(platform::ByteSpan record, uint32_t delta);

/// Makes a record that lay at `senderAddress` in the peer fit for this host: relocated to where it is now and
/// named "Remote Client". False, with nothing changed, when it is not whole or points outside itself.
bool AdoptRemoteRadioInfo(platform::ByteSpan record, uint32_t senderAddress);

} // namespace link
