/*
 * Keeps audio formats as byte records and questions the Windows Audio Compression Manager about
 * them. FromBytes checks the length and the fields that must not be 0, and SuggestPcmFormat passes
 * the manager's answer through it as well, so a broken format from either source ends as an empty
 * result.
 */
#include "link/wave_format.h"

#include <msacm.h>

#include <algorithm>
#include <cstring>

namespace link {
namespace {

// Records travel and are stored in this layout; padding at the end would shift the extra bytes
// that follow the header.
static_assert(sizeof(WAVEFORMATEX) == 18);

std::optional<ACMFORMATTAGDETAILSA> TagDetails(DWORD tag, DWORD query)
{
    ACMFORMATTAGDETAILSA details{};
    details.cbStruct = sizeof details;
    details.dwFormatTag = tag;
    if (acmFormatTagDetailsA(nullptr, &details, query) != MMSYSERR_NOERROR)
        return std::nullopt;
    return details;
}

} // namespace

WaveFormat::WaveFormat(WAVEFORMATEX header) : bytes_(sizeof header)
{
    // The extra bytes are not copied, so a count left here would send readers past the end of the
    // record.
    header.cbSize = 0;
    std::memcpy(bytes_.data(), &header, sizeof header);
}

std::optional<WaveFormat> WaveFormat::FromBytes(platform::ByteView bytes)
{
    WAVEFORMATEX header;
    if (bytes.size() < sizeof header)
        return std::nullopt;
    // Copied out because the incoming bytes need not be aligned for the structure.
    std::memcpy(&header, bytes.data(), sizeof header);

    // With a cbSize of 32 the record needs 18 + 32 = 50 bytes: 49 are refused, and of 60 the first
    // 50 are kept.
    const size_t size = sizeof header + header.cbSize;
    if (bytes.size() < size || header.nSamplesPerSec == 0 || header.nBlockAlign == 0 ||
        header.nAvgBytesPerSec == 0)
        return std::nullopt;
    return WaveFormat(bytes.first(size));
}

// For 48000 Hz, 2 channels and 16 bits, a block is 2 * (16 / 8) = 4 bytes and a second 192000.
WaveFormat InitPcmFormat(int rate, int channels, int bits)
{
    WAVEFORMATEX header{};
    header.wFormatTag = WAVE_FORMAT_PCM;
    header.nChannels = static_cast<WORD>(channels);
    header.nSamplesPerSec = static_cast<DWORD>(rate);
    header.wBitsPerSample = static_cast<WORD>(bits);
    header.nBlockAlign = static_cast<WORD>(channels * (bits / 8));
    header.nAvgBytesPerSec = header.nSamplesPerSec * header.nBlockAlign;
    return WaveFormat(header);
}

std::optional<WaveFormat> SuggestPcmFormat(const WaveFormat& format)
{
    const auto pcm = TagDetails(WAVE_FORMAT_PCM, ACM_FORMATTAGDETAILSF_LARGESTSIZE);
    if (!pcm)
        return std::nullopt;

    // The manager may write as much as its largest PCM format, and the header fields need a whole
    // WAVEFORMATEX even if that is smaller.
    platform::Bytes record(std::max<size_t>(pcm->cbFormatSize, sizeof(WAVEFORMATEX)));
    auto* suggestion = reinterpret_cast<WAVEFORMATEX*>(record.data());
    suggestion->wFormatTag = WAVE_FORMAT_PCM;
    // The flag binds the manager to the tag set above, so it can suggest nothing but PCM.
    if (acmFormatSuggest(nullptr, format.ForAcm(), suggestion, static_cast<DWORD>(record.size()),
                         ACM_FORMATSUGGESTF_WFORMATTAG) != MMSYSERR_NOERROR)
        return std::nullopt;

    // A driver may derive nonsense from a nonsensical format, and callers divide by these fields.
    return WaveFormat::FromBytes(WaveFormat(*suggestion).Bytes());
}

size_t GetMaxFormatSize()
{
    DWORD size = 0;
    return acmMetrics(nullptr, ACM_METRIC_MAX_SIZE_FORMAT, &size) == MMSYSERR_NOERROR ? size : 0;
}

std::string GetAcmFormatText(const WaveFormat& format)
{
    const auto tag = TagDetails(format->wFormatTag, ACM_FORMATTAGDETAILSF_FORMATTAG);

    const WaveFormat scratch = format; // a driver may write to the record
    ACMFORMATDETAILSA details{};
    details.cbStruct = sizeof details;
    details.dwFormatTag = format->wFormatTag;
    details.pwfx = scratch.ForAcm();
    details.cbwfx = static_cast<DWORD>(scratch.Bytes().size());
    if (!tag || acmFormatDetailsA(nullptr, &details, ACM_FORMATDETAILSF_FORMAT) != MMSYSERR_NOERROR)
        return "N/A";
    return std::string(tag->szFormatTag) + " " + details.szFormat;
}

} // namespace link
