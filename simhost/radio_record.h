#pragma once

#include "link/host_interface.h"

#include <optional>
#include <string>

namespace simhost {

/// A radio record with the data behind its head. The inner pointers of a copy point into that copy.
class RadioRecord
{
public:
    /// The first pointer field points to this text, two more to tables; the rest are null.
    static constexpr std::string_view ModelText = "Q5RX simulated receiver";

    explicit RadioRecord(std::string_view serial, int32_t maxVolume = 31, int32_t volumeStep = 1);
    RadioRecord(const RadioRecord& other) : RadioRecord(other.View()) {}
    RadioRecord& operator=(const RadioRecord& other);

    /// Empty unless the block is as long as it claims and all its pointers are null or point into it.
    static std::optional<RadioRecord> Read(platform::ByteView block);

    const link::TUlxRadioInfo* Get() const;
    platform::ByteView View() const { return bytes_; }
    std::string Serial() const { return std::string(platform::FieldText(Get()->SerialNumber)); }

    /// The text that the first pointer field points to.
    std::string Model() const;

    /// True when the two differ in their serial numbers at most.
    bool SameReceiver(const RadioRecord& other) const;

private:
    explicit RadioRecord(platform::ByteView block);

    /// The bytes with offsets for pointers and a blank serial number.
    platform::Bytes Neutral() const;

    platform::Bytes bytes_;
};

} // namespace simhost
