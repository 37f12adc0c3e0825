/*
 * Compares each status with what was last put in a packet, and packs the differences as typed
 * items behind a count byte. The cache changes as the items are added, so a packet from `Update`
 * that is not passed on leaves clients behind until the value changes again or they get a
 * `Snapshot`. `Snapshot` packs the same kinds of item from the cache and leaves it as it was.
 */
#include "server/audio/drm_status_cache.h"

#include <cmath>

namespace server {
namespace {

using link::TDrmInfoPacket;

class PacketBuilder
{
public:
    // Counts the item and writes its type; the caller must append the payload before it adds the
    // next item.
    platform::ByteWriter& Add(TDrmInfoPacket::Item type)
    {
        ++count_;
        return items_.Byte(type);
    }

    void AddText(std::string_view text)
    {
        // The size counts a terminator where the limit leaves room: four characters then give 5
        // and one zero, while a text of `MaxTextSize` goes without. A longer one would make the
        // count of zeros wrap, so `Update` cuts it first.
        const size_t size = std::min(text.size() + 1, TDrmInfoPacket::MaxTextSize);
        Add(TDrmInfoPacket::Text)
            .Byte(static_cast<uint8_t>(size))
            .Block(platform::TextBytes(text))
            .Zeros(size - text.size());
    }

    platform::Bytes Finish() const
    {
        return count_ == 0 ? platform::Bytes()
                           : platform::ByteWriter().Byte(count_).Block(items_.View()).Take();
    }

private:
    uint8_t count_ = 0;
    platform::ByteWriter items_;
};

bool SameLights(const link::DrmSignal& a, const link::DrmSignal& b)
{
    return a.Sync == b.Sync && a.Data == b.Data && a.Audio == b.Audio;
}

double WholeDecibels(double snr)
{
    return std::trunc(snr + 0.5);
}

template <class Record, size_t Count>
void AddChanged(PacketBuilder& packet, TDrmInfoPacket::Item type, const Record (&records)[Count],
                std::array<Record, Count>& known)
{
    for (uint8_t index = 0; index < Count; ++index)
    {
        if (std::ranges::equal(platform::BytesOf(records[index]), platform::BytesOf(known[index])))
            continue;
        known[index] = records[index];
        packet.Add(type).Byte(index).Write(known[index]);
    }
}

} // namespace

platform::Bytes DrmStatusCache::Update(const link::DrmStatus& status)
{
    if (!status.Valid)
        return {};
    valid_ = true;

    PacketBuilder packet;
    if (!SameLights(status.Signal, signal_))
    {
        signal_ = status.Signal;
        packet.Add(TDrmInfoPacket::Signal).Write(signal_);
    }
    // `snr_` holds the value last packed, so a slow drift still gets through: 12.4 to 12.6 rounds
    // from 12 to 13 and is sent.
    if (WholeDecibels(status.Snr) != WholeDecibels(snr_))
    {
        snr_ = status.Snr;
        packet.Add(TDrmInfoPacket::Snr).Double(snr_);
    }
    if (const std::string_view text = platform::FieldText(status.Text); text != text_)
    {
        text_ = text.substr(0, TDrmInfoPacket::MaxTextSize);
        packet.AddText(text_);
    }
    AddChanged(packet, TDrmInfoPacket::Service, status.Services, services_);
    AddChanged(packet, TDrmInfoPacket::Coding, status.Codings, codings_);
    return packet.Finish();
}

platform::Bytes DrmStatusCache::Snapshot() const
{
    if (!valid_)
        return {};

    PacketBuilder packet;
    packet.Add(TDrmInfoPacket::Signal).Write(signal_);
    packet.Add(TDrmInfoPacket::Snr).Double(snr_);
    packet.AddText(text_);
    for (uint8_t index = 0; index < services_.size(); ++index)
        packet.Add(TDrmInfoPacket::Service).Byte(index).Write(services_[index]);
    for (uint8_t index = 0; index < codings_.size(); ++index)
        packet.Add(TDrmInfoPacket::Coding).Byte(index).Write(codings_[index]);
    return packet.Finish();
}

} // namespace server
