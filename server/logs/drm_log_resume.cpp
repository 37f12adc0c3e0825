#include "server/logs/drm_log_resume.h"

#include "link/drm_log_scan.h"
#include "link/drm_records.h"

#include <cmath>

namespace server {
namespace {

/// Two programs may round the day count of one moment differently.
constexpr double SameMoment = 0.5 / platform::MillisecondsPerDay;

/// Of what stands before an entry's start time, at most this much is sent with the entry.
constexpr uint64_t MaxLeadIn = 4096;

/// More than any file holds, and exact as a double.
constexpr double MaxCount = 0x1p53;

void SkipRestOfEntry(link::DrmLogScanner& scanner)
{
    if (scanner.SkipPast(link::DrmLogEndMarker))
        scanner.SkipPast("\n");
}

/// A longer lead-in starts afresh each time it passes the limit, but never inside the marker.
uint64_t LeadInSize(uint64_t sincePreviousEntry)
{
    return std::max<uint64_t>(sincePreviousEntry % (MaxLeadIn + 1), link::DrmLogStartMarker.size());
}

uint64_t Search(link::DrmLogScanner& scanner, const link::DrmLogResume& request)
{
    const double count = std::trunc(request.Count);
    uint64_t previousEnd = 0;
    while (const auto time = scanner.NextEntry())
    {
        if (*time > request.StartTime + SameMoment)
            return scanner.Position() - LeadInSize(scanner.Position() - previousEnd);

        const bool isLastHeld = *time >= request.StartTime - SameMoment;
        if (isLastHeld && count != link::DrmLogResume::WholeEntry)
            return scanner.Position() + static_cast<uint64_t>(std::clamp(count, 0.0, MaxCount));

        SkipRestOfEntry(scanner);
        if (isLastHeld)
            break;
        previousEnd = scanner.Position();
    }
    return scanner.Position();
}

} // namespace

std::optional<uint64_t> FindResumePoint(const platform::File& log, const link::DrmLogResume& request)
{
    if (request.StartTime == 0)
        return 0;

    link::DrmLogScanner scanner(log);
    const uint64_t offset = Search(scanner, request);
    return scanner.Ok() ? std::optional(offset) : std::nullopt;
}

} // namespace server
