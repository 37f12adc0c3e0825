// How a `TAcmStream` chooses its driver and formats.

#include "client/audio/acm_stream.h"

namespace client {
namespace {

/// Null for an index out of range.
template <class List>
const typename List::value_type* At(const List& list, int index)
{
    // Lookups that fail pass their -1 straight in here and get null. The pointer leads into the
    // list itself, so it lasts only as long as the list.
    return index >= 0 && index < std::ssize(list) ? &list[index] : nullptr;
}

const ACMformat* FormatAt(const ACMdriver& driver, int tagIndex, int formatIndex)
{
    const ACMtag* tag = At(driver.Tags, tagIndex);
    return tag ? At(tag->Formats, formatIndex) : nullptr;
}

// Keeps the tag's own order, in which `Narrow` counts its `n`. The pointers lead to the tag's
// entries, not to copies.
std::vector<const ACMformat*> Matching(const ACMtag& tag, int rate, int channels, int bits)
{
    // The value is 64 bits wide so that a rate beyond the range of `int` cannot wrap to a negative
    // number and equal the wanted one.
    const auto fits = [](int wanted, int64_t value) { return wanted == TAcmStream::Any || wanted == value; };
    std::vector<const ACMformat*> found;
    for (const ACMformat& entry : tag.Formats)
    {
        if (fits(rate, entry.Format->nSamplesPerSec) && fits(channels, entry.Format->nChannels) &&
            fits(bits, entry.Format->wBitsPerSample))
            found.push_back(&entry);
    }
    return found;
}

/// -1 when the tag has no equal format.
int IndexOf(const link::WaveFormat& format, const ACMtag& tag)
{
    const auto entry = std::ranges::find(tag.Formats, ReadAcmFormat(format.Bytes()), &ACMformat::Format);
    return entry == tag.Formats.end() ? -1 : static_cast<int>(entry - tag.Formats.begin());
}

// A constraint that is not set adds no flag, which leaves that field to the driver.
DWORD SuggestionFlags(int constraints)
{
    return (constraints & TAcmStream::KeepTag ? ACM_FORMATSUGGESTF_WFORMATTAG : 0) |
           (constraints & TAcmStream::KeepRate ? ACM_FORMATSUGGESTF_NSAMPLESPERSEC : 0) |
           (constraints & TAcmStream::KeepChannels ? ACM_FORMATSUGGESTF_NCHANNELS : 0) |
           (constraints & TAcmStream::KeepBits ? ACM_FORMATSUGGESTF_WBITSPERSAMPLE : 0);
}

} // namespace

// The loop runs on after the choice, so the count covers all drivers: with three that match, an
// `n` of 1 takes the second and returns 3. An `n` of 5 also returns 3 but chooses nothing.
int TAcmStream::SetDriver(int tagIn, int tagOut, int n)
{
    if (tagIn == WAVE_FORMAT_PCM && tagOut == WAVE_FORMAT_PCM)
    {
        SetPCMdriver();
        return 1;
    }

    int count = 0;
    for (const ACMdriver& driver : getdrivers())
    {
        const ACMtag* in = driver.FindTag(tagIn);
        const ACMtag* out = driver.FindTag(tagOut);
        // One tag on both sides counts only for a driver that has no other. `count++` must stay
        // last, since the tests before it keep drivers that do not match out of the count.
        if (in && out && (in != out || driver.Tags.size() == 1) && count++ == n)
            Choose(&in->Formats.front(), &out->Formats.front());
    }
    return count;
}

// The name decides first. Failing that, the last driver whose only tag is PCM is taken, and with
// none the -1 makes `SetDriver` fail. The constructor calls this, so it needs `catalogue_` to be
// set by then.
bool TAcmStream::SetPCMdriver()
{
    int fallback = -1;
    for (int index = 0; index < std::ssize(getdrivers()); ++index)
    {
        const ACMdriver& driver = getdrivers()[index];
        if (driver.Name == PcmDriverName)
            return SetDriver(index);
        if (driver.Tags.size() == 1 && driver.FindTag(WAVE_FORMAT_PCM))
            fallback = index;
    }
    return SetDriver(fallback);
}

// Both formats are looked up in the same driver, which keeps `in_` and `out_` a pair that one
// driver can convert.
bool TAcmStream::SetEnvironment(int driver, int tagIn, int tagOut, int formatIn, int formatOut)
{
    const ACMdriver* chosen = At(getdrivers(), driver);
    return chosen && Choose(FormatAt(*chosen, tagIn, formatIn), FormatAt(*chosen, tagOut, formatOut));
}

bool TAcmStream::SetFormatOut(int tagIndex, int formatIndex)
{
    // The stream is closed even when the choice then fails.
    Close();
    const auto* tag = At(gettags(), tagIndex);
    const ACMformat* out = tag ? At((*tag)->Formats, formatIndex) : nullptr;
    const ACMtag* pcm = out ? out->Tag->Driver->FindTag(WAVE_FORMAT_PCM) : nullptr;
    if (!pcm)
        return false;

    // The PCM must have the rate and channel count of the output, as only the width may vary: 16
    // bits are preferred, and 8 are taken when the driver lists no such format.
    for (const int bits : {16, 8})
    {
        const auto found =
            Matching(*pcm, static_cast<int>(out->Format->nSamplesPerSec), out->Format->nChannels, bits);
        if (!found.empty())
            return Choose(found.front(), out);
    }
    return false;
}

int TAcmStream::SuggestStream(const link::WaveFormat& source, const link::WaveFormat& request,
                              int constraints, int n)
{
    int count = 0;
    bool chosen = false;
    for (int index = 0; index < std::ssize(getdrivers()); ++index)
    {
        const auto suggestion = Suggest(getdrivers()[index], source, request, constraints);
        // Only drivers with a suggestion advance the count. Those after the `n`-th are still
        // asked, to make the total complete.
        if (!suggestion || count++ != n)
            continue;

        // `FindFormat` leaves the tag index alone when it finds nothing, so these stay -1 and
        // `SetEnvironment` refuses them.
        int tagIn = -1;
        int tagOut = -1;
        const int formatIn = FindFormat(source, index, tagIn);
        const int formatOut = FindFormat(*suggestion, index, tagOut);
        chosen = SetEnvironment(index, tagIn, tagOut, formatIn, formatOut);
    }
    return chosen ? count : -1;
}

int TAcmStream::SuggestOutput(int tag, int rate, int channels, int bits, int n)
{
    if (!in_)
        return -1;

    int constraints = 0;
    // Returns the value for the request and notes on the way that it must be kept. `Any` becomes 0
    // without a constraint: a rate of 8000 with `Any` elsewhere gives `KeepRate` alone.
    // `constraints` is complete only once the request is built.
    const auto field = [&](int value, Constraint constraint) {
        constraints |= value == Any ? 0 : constraint;
        return value == Any ? 0 : value;
    };
    const link::WaveFormat request(WAVEFORMATEX{.wFormatTag = static_cast<WORD>(field(tag, KeepTag)),
                                                .nChannels = static_cast<WORD>(field(channels, KeepChannels)),
                                                .nSamplesPerSec = static_cast<DWORD>(field(rate, KeepRate)),
                                                .wBitsPerSample = static_cast<WORD>(field(bits, KeepBits))});
    return SuggestStream(in_->Format, request, constraints, n);
}

const ACMformat* TAcmStream::GetFormat(const link::WaveFormat& format) const
{
    for (const ACMtag* tag : gettags())
    {
        // The -1 of a tag without the format becomes null in `At`, and the search goes on.
        if (const ACMformat* entry = At(tag->Formats, IndexOf(format, *tag)))
            return entry;
    }
    return nullptr;
}

// A driver index out of range skips the loop and gives -1 too. `tagIndex` is written only on
// success.
int TAcmStream::FindFormat(const link::WaveFormat& format, int driverIndex, int& tagIndex) const
{
    const ACMdriver* driver = At(getdrivers(), driverIndex);
    for (int index = 0; driver && index < std::ssize(driver->Tags); ++index)
    {
        if (const int formatIndex = IndexOf(format, driver->Tags[index]); formatIndex >= 0)
        {
            tagIndex = index;
            return formatIndex;
        }
    }
    return -1;
}

// Searches only the tag that the side already has, so the driver stays the same and the other side
// still fits. A failure leaves `side` as it was.
int TAcmStream::Narrow(const ACMformat*& side, int rate, int channels, int bits, int n)
{
    if (!side)
        return -1;
    const auto found = Matching(*side->Tag, rate, channels, bits);
    if (!At(found, n))
        return -1;
    side = found[n];
    return static_cast<int>(found.size());
}

// Sets both sides or neither. It does not compare their drivers, so callers must take both formats
// from one.
bool TAcmStream::Choose(const ACMformat* in, const ACMformat* out)
{
    if (!in || !out)
        return false;
    in_ = in;
    out_ = out;
    return true;
}

std::optional<link::WaveFormat> TAcmStream::Suggest(const ACMdriver& driver, const link::WaveFormat& source,
                                                    const link::WaveFormat& request, int constraints)
{
    // The driver reads the request from this buffer and writes its suggestion over it. The buffer
    // grows to the catalogue's format length to hold a longer answer, and is never cut below the
    // request.
    platform::Bytes suggestion(request.Bytes().begin(), request.Bytes().end());
    suggestion.resize(std::max(suggestion.size(), catalogue_->FormatLen()));

    const AcmDriverHandle handle = OpenAcmDriver(driver.Id);
    if (!handle || !Succeeded(acmFormatSuggest(
                       handle.Get(), source.ForAcm(), reinterpret_cast<WAVEFORMATEX*>(suggestion.data()),
                       static_cast<DWORD>(suggestion.size()), SuggestionFlags(constraints))))
        return std::nullopt;
    return ReadAcmFormat(suggestion);
}

} // namespace client
