#pragma once

#include "client/audio/drm_status.h"
#include "client/window/widgets.h"

namespace client {

/// The signal lights, the SNR and one tab for each service of the broadcast.
class DrmPage
{
public:
    /// The tab of one service, with its name, country, language, type and encoding from the top down.
    struct ServiceView
    {
        static constexpr size_t Rows = 5;

        forms::TTabSheet* tab = nullptr;
        std::array<controls::TmyLabel*, Rows> titles{};
        std::array<controls::TmyLabel*, Rows> values{};
    };

    explicit DrmPage(forms::TTabSheet& page);

    /// Shows what a status packet brings, but for its text message, which is returned.
    std::optional<std::string> Update(platform::ByteView packet);

    /// Forgets the broadcast.
    void Reset();

    controls::TstPanel& pnlSignal;
    controls::TstPanel& DRMSyncLed;
    controls::TstPanel& DRMDataLed;
    controls::TstPanel& DRMAudioLed;
    controls::TmyLabel& LabelSNR;
    controls::TpdPageControl& pdPageControlDRMStatus;
    std::array<ServiceView, link::DrmServiceCount> views;

private:
    /// Redraws only the services that differ from `shown`, or all without it: a tab keeps its state until
    /// news of its service comes.
    void Show(const BroadcastStatus* shown = nullptr);

    BroadcastStatus status_;
};

} // namespace client
