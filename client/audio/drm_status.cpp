/*
 * Turns the server's status packets into the values and texts of a `BroadcastStatus`, and builds
 * the message that selects a service. `ParseDRMStatus` reads a count and then, for each item, a
 * kind byte that picks the reader for the rest. A reader changes the status only if its whole item
 * could be read, so values from earlier packets stand until they are replaced. A coding item uses
 * what the service item left behind, so it has to come after it.
 */
#include "client/audio/drm_status.h"

#include "platform/text.h"

namespace client {
namespace {

using link::DrmAudioCoding;
using link::DrmService;
using link::TDrmInfoPacket;
using platform::ByteReader;

/// 0 for what is out of range, or no number at all.
double Within(double value, double low, double high)
{
    // A NaN fails both comparisons. Callers rely on the limits to make the cast to an integer
    // valid.
    return value >= low && value <= high ? value : 0;
}

std::string TextOrUnknown(std::span<const char> field)
{
    const std::string_view text = platform::FieldText(field);
    return std::string(text.empty() ? "Unknown" : text);
}

void Describe(const DrmService& record, ServiceInfo& service)
{
    // A record without flags puts every field back to its default, the encoding included.
    if (record.Flags == 0)
    {
        service = {};
        return;
    }

    // The order counts: names are listed in it, and the first kind present supplies the bit rate.
    // Audio at 20000 with data at 4000 gives "Audio, Data" and 20000.
    const struct
    {
        int32_t flag;
        const char* name;
        double bitRate;
    } kinds[] = {
        {DrmService::HasAudio, "Audio", record.AudioBitRate},
        {DrmService::HasMultimedia, "Multimedia", record.MultimediaBitRate},
        {DrmService::HasData, "Data", record.DataBitRate},
        {DrmService::HasText, "Text", record.TextBitRate},
    };

    std::string listed;
    service.bitRate = 0;
    for (const auto& kind : kinds)
    {
        if (!(record.Flags & kind.flag))
            continue;
        // Has to run before the name is appended, because an empty list is what marks the first
        // kind.
        if (listed.empty())
            service.bitRate = Within(kind.bitRate, 0, INT32_MAX);
        listed.append(listed.empty() ? "" : ", ").append(kind.name);
    }

    service.present = true;
    service.name = TextOrUnknown(record.Label) + " ( " + listed + " )";
    service.country = TextOrUnknown(record.Country);
    service.language = TextOrUnknown(record.Language);
    service.type = TextOrUnknown(record.Type);
}

const char* ModeText(int32_t mode, std::initializer_list<const char*> names)
{
    return mode >= 0 && mode < std::ssize(names) ? names.begin()[mode] : "";
}

// AAC with SBR and mode 2 gives "AAC SBR stereo". A mode outside the list adds no text, and an
// unknown coding drops the other fields.
std::string CodingText(const DrmAudioCoding& coding)
{
    const std::string sbr = coding.Sbr ? " SBR " : " no SBR ";
    switch (coding.Coding)
    {
    case DrmAudioCoding::Aac:
        return "AAC" + sbr + ModeText(coding.Mode, {"mono", "parametric stereo", "stereo"});
    case DrmAudioCoding::Celp:
        return "CELP" + sbr + ModeText(coding.Mode, {"no CRC", "CRC"});
    case DrmAudioCoding::Hvxc:
        return "HVXC" + sbr;
    default:
        return "????";
    }
}

void Describe(const DrmAudioCoding& coding, ServiceInfo& service)
{
    // The rate comes from the last service record, so a new record alone leaves the old encoding
    // text in place.
    if (service.present)
        service.encoding =
            platform::Format("%s %.1f kbps", CodingText(coding).c_str(), service.bitRate * 0.001);
}

template <class Record>
void ReadServiceItem(ByteReader& in, BroadcastStatus& status)
{
    // The record is read even when the index is out of range, so that the next item starts at the
    // right byte.
    const uint8_t index = in.Byte();
    const auto record = in.Read<Record>();
    if (in.Ok() && index < status.services.size())
        Describe(record, status.services[index]);
}

void ReadSignal(ByteReader& in, BroadcastStatus& status)
{
    const auto signal = in.Read<link::DrmSignal>();
    if (!in.Ok())
        return;
    status.sync = signal.Sync != 0;
    status.data = signal.Data != 0;
    status.audio = signal.Audio != 0;
}

void ReadSnr(ByteReader& in, BroadcastStatus& status)
{
    const double snr = in.Double();
    // The cast drops the fraction, so the added half rounds positive values: 17.6 becomes 18 and
    // 17.4 becomes 17.
    if (in.Ok())
        status.snr = static_cast<int32_t>(Within(snr + 0.5, INT32_MIN, INT32_MAX));
}

void ReadText(ByteReader& in, std::optional<std::string>& message)
{
    const std::string_view text = in.Field(std::min<size_t>(in.Byte(), TDrmInfoPacket::MaxTextSize));
    // Copies the text out of the packet. An empty text still counts as a message.
    if (in.Ok())
        message = text;
}

} // namespace

std::string BroadcastStatus::SnrText() const
{
    return platform::Format("SNR: %2d dB", snr);
}

std::optional<std::string> ParseDRMStatus(platform::ByteView packet, BroadcastStatus& status)
{
    std::optional<std::string> message;
    ByteReader in(packet);
    // The count is signed, and one of zero or less reads no items. The first failed read ends the
    // loop, and the items before it stay applied.
    for (int count = in.Read<int8_t>(); count > 0 && in.Ok(); --count)
    {
        switch (in.Byte())
        {
        case TDrmInfoPacket::Signal:
            ReadSignal(in, status);
            break;
        case TDrmInfoPacket::Snr:
            ReadSnr(in, status);
            break;
        case TDrmInfoPacket::Text:
            ReadText(in, message);
            break;
        case TDrmInfoPacket::Service:
            ReadServiceItem<DrmService>(in, status);
            break;
        case TDrmInfoPacket::Coding:
            ReadServiceItem<DrmAudioCoding>(in, status);
            break;
        }
    }
    return message;
}

platform::Bytes BuildServiceChoice(std::string_view sender, int index)
{
    // The message numbers services from 1, so index 0 is sent as 1.
    const link::DrmServiceChoice choice{.Service = static_cast<uint16_t>(index + 1)};
    return link::BuildDemodMessage({sender, link::demod_message::SelectService, platform::BytesOf(choice)},
                                   0);
}

} // namespace client
