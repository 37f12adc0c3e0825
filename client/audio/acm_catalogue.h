#pragma once

#include "link/wave_format.h"
#include "platform/handle.h"

#include <msacm.h>

#include <deque>
#include <memory>
#include <string>
#include <vector>

namespace client {

struct ACMdriver;
struct ACMtag;

struct ACMformat
{
    const ACMtag* Tag;
    std::string Name;
    link::WaveFormat Format;
};

// Deques, because the entries point to their owners.
using ACMformats = std::deque<ACMformat>;
using ACMtags = std::deque<ACMtag>;
using ACMdrivers = std::deque<ACMdriver>;

struct ACMtag
{
    const ACMdriver* Driver;
    std::string Name;
    int Number;
    ACMformats Formats; ///< Never empty.
};

struct ACMdriver
{
    std::string Name;
    HACMDRIVERID Id;
    ACMtags Tags; ///< Never empty.

    /// Null when the driver has no tag of that number.
    const ACMtag* FindTag(int number) const;
};

constexpr std::string_view PcmDriverName = "MS-PCM";

inline void CloseAcmDriver(HACMDRIVER driver)
{
    acmDriverClose(driver, 0);
}

using AcmDriverHandle = platform::Owned<HACMDRIVER, CloseAcmDriver>;

/// None when the driver does not open.
AcmDriverHandle OpenAcmDriver(HACMDRIVERID id);

/// A format as a driver or a file gives it. A PCM format has no cbSize, so whatever stands there is dropped.
std::optional<link::WaveFormat> ReadAcmFormat(platform::ByteView bytes);

/// Every installed driver of the audio compression manager, with its format tags and their formats.
class AcmCatalogue
{
public:
    /// The catalogue that all holders share, built for the first of them and gone with the last. Any thread.
    static std::shared_ptr<const AcmCatalogue> Acquire();

    AcmCatalogue();
    AcmCatalogue(const AcmCatalogue&) = delete;
    AcmCatalogue& operator=(const AcmCatalogue&) = delete;

    const ACMdrivers& Drivers() const { return drivers_; }

    /// The PCM converter's tag first, then every driver's other tags.
    const std::vector<const ACMtag*>& Tags() const { return tags_; }

    /// The size of a buffer that holds any format.
    size_t FormatLen() const { return formatLength_; }

private:
    static BOOL CALLBACK OnFormat(HACMDRIVERID driver, ACMFORMATDETAILSA* details, DWORD_PTR self, DWORD);
    void AddFormat(HACMDRIVERID driverId, const ACMFORMATDETAILSA& details);
    void ListTags();

    size_t formatLength_;
    ACMdrivers drivers_;
    std::vector<const ACMtag*> tags_;
};

} // namespace client
