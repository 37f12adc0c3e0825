/*
 * Lists the audio compression manager's drivers, format tags and formats as a tree whose entries
 * point back to their owners. The constructor enumerates all formats, and the callback files each
 * one under its driver and tag, creating those when first met. A flat list of tags is made once
 * the tree is complete. Holders share one catalogue through `Acquire`, and its pointers are good
 * only as long as they hold it.
 */
#include "client/audio/acm_catalogue.h"

#include "platform/guard.h"
#include "platform/sync.h"
#include "platform/text.h"

namespace client {
namespace {

// Guards `shared`. It is held while the catalogue is built, so a second thread waits for the first
// one's instead of building another.
platform::CriticalSection sharedLock;
std::weak_ptr<const AcmCatalogue> shared;

std::string TidyName(std::span<const char> field)
{
    constexpr char blanks[] = " \t\r\n";
    const std::string_view name = platform::FieldText(field);
    const size_t first = name.find_first_not_of(blanks);
    if (first == name.npos)
        return "<nameless>";
    // For "  PCM " the first character kept is at 2 and the last at 4, so the length is 4 + 1 - 2
    // = 3.
    return std::string(name.substr(first, name.find_last_not_of(blanks) + 1 - first));
}

std::string DriverName(HACMDRIVERID id)
{
    ACMDRIVERDETAILSA details{.cbStruct = sizeof details};
    // The result needs no check: when the call fails the name is still all zeros, and `TidyName`
    // turns that into "<nameless>".
    acmDriverDetailsA(id, &details, 0);
    return TidyName(details.szShortName);
}

std::string TagName(HACMDRIVERID id, DWORD number)
{
    ACMFORMATTAGDETAILSA details{.cbStruct = sizeof details, .dwFormatTag = number};
    // A driver that does not open leaves the name empty, so its tag is listed as nameless rather
    // than left out.
    if (const AcmDriverHandle driver = OpenAcmDriver(id))
        acmFormatTagDetailsA(driver.Get(), &details, ACM_FORMATTAGDETAILSF_FORMATTAG);
    return TidyName(details.szFormatTag);
}

} // namespace

const ACMtag* ACMdriver::FindTag(int number) const
{
    const auto tag = std::ranges::find(Tags, number, &ACMtag::Number);
    return tag == Tags.end() ? nullptr : &*tag;
}

AcmDriverHandle OpenAcmDriver(HACMDRIVERID id)
{
    HACMDRIVER driver = nullptr;
    return AcmDriverHandle(acmDriverOpen(&driver, id, 0) == MMSYSERR_NOERROR ? driver : nullptr);
}

std::optional<link::WaveFormat> ReadAcmFormat(platform::ByteView bytes)
{
    const auto head = platform::ByteReader(bytes).Read<WAVEFORMATEX>();
    // PCM is rebuilt from the fixed head alone. Other formats need all the bytes, because their
    // extra data follows the head.
    if (head.wFormatTag == WAVE_FORMAT_PCM)
        return link::WaveFormat::FromBytes(link::WaveFormat(head).Bytes());
    return link::WaveFormat::FromBytes(bytes);
}

std::shared_ptr<const AcmCatalogue> AcmCatalogue::Acquire()
{
    const platform::Lock lock(sharedLock);
    std::shared_ptr<const AcmCatalogue> catalogue = shared.lock();
    // `shared` is only a weak pointer, so the local one has to take the new catalogue first to
    // keep it alive.
    if (!catalogue)
        shared = catalogue = std::make_shared<AcmCatalogue>();
    return catalogue;
}

AcmCatalogue::AcmCatalogue() : formatLength_(std::max(link::GetMaxFormatSize(), sizeof(WAVEFORMATEX)))
{
    // The driver writes each format into this buffer. The enumeration finishes before the call
    // returns, so the buffer can be local.
    platform::Bytes format(formatLength_);
    ACMFORMATDETAILSA details{.cbStruct = sizeof details,
                              .dwFormatTag = WAVE_FORMAT_UNKNOWN,
                              .pwfx = reinterpret_cast<WAVEFORMATEX*>(format.data()),
                              .cbwfx = static_cast<DWORD>(format.size())};
    acmFormatEnumA(nullptr, &details, OnFormat, reinterpret_cast<DWORD_PTR>(this), 0);
    // Only now, because the list refers to tags that the enumeration has to have filed first.
    ListTags();
}

BOOL CALLBACK AcmCatalogue::OnFormat(HACMDRIVERID driver, ACMFORMATDETAILSA* details, DWORD_PTR self, DWORD)
{
    // An exception must not pass through the system's code that made this call. A result of FALSE
    // would stop the enumeration.
    return platform::Guarded([&] { reinterpret_cast<AcmCatalogue*>(self)->AddFormat(driver, *details); });
}

void AcmCatalogue::AddFormat(HACMDRIVERID driverId, const ACMFORMATDETAILSA& details)
{
    // An unreadable format is left out before its driver or tag is created, which is why neither
    // can end up empty.
    const auto format = ReadAcmFormat(platform::BlockOf(details.pwfx, static_cast<int32_t>(formatLength_)));
    if (!format)
        return;

    auto driver = std::ranges::find(drivers_, driverId, &ACMdriver::Id);
    // Inserting at the end of a deque leaves references to its other elements valid. The back
    // pointers of tags and formats rely on that; an insertion in the middle would break them.
    if (driver == drivers_.end())
        driver = drivers_.insert(driver, {DriverName(driverId), driverId});

    const int number = static_cast<int>(details.dwFormatTag);
    auto tag = std::ranges::find(driver->Tags, number, &ACMtag::Number);
    if (tag == driver->Tags.end())
        tag = driver->Tags.insert(tag, {&*driver, TagName(driverId, number), number});

    tag->Formats.push_back({&*tag, TidyName(details.szFormat), *format});
}

// The PCM tag of the driver named by `PcmDriverName` goes to the front. PCM tags of other drivers
// are left out of this list but stay in the tree.
void AcmCatalogue::ListTags()
{
    for (const ACMdriver& driver : drivers_)
    {
        for (const ACMtag& tag : driver.Tags)
        {
            if (tag.Number != WAVE_FORMAT_PCM)
                tags_.push_back(&tag);
            else if (platform::EqualsNoCase(driver.Name, PcmDriverName))
                tags_.insert(tags_.begin(), &tag);
        }
    }
}

} // namespace client
