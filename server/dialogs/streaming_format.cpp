#include "server/dialogs/streaming_format.h"

#include <msacm.h>

namespace server {
namespace {

/// The manager may write a format of any codec over the one that it is given.
platform::Bytes WithRoomForAnyFormat(const link::WaveFormat& format)
{
    platform::Bytes buffer(std::max(link::GetMaxFormatSize(), format.Bytes().size()));
    std::ranges::copy(format.Bytes(), buffer.begin());
    return buffer;
}

} // namespace

std::optional<link::WaveFormat> ChooseStreamingFormat(forms::TForm* owner, const link::WaveFormat& current,
                                                      const link::WaveFormat& sampling)
{
    platform::Bytes chosen = WithRoomForAnyFormat(current);
    platform::Bytes source = WithRoomForAnyFormat(sampling);

    const forms::ModalScope modal(owner);
    ACMFORMATCHOOSEA dialog{
        .cbStruct = sizeof dialog,
        .fdwStyle = ACMFORMATCHOOSE_STYLEF_INITTOWFXSTRUCT,
        .hwndOwner = modal.GetOwnerWindow(),
        .pwfx = reinterpret_cast<WAVEFORMATEX*>(chosen.data()),
        .cbwfx = static_cast<DWORD>(chosen.size()),
        .pszTitle = "Streaming Audio Format",
        .fdwEnum = ACM_FORMATENUMF_CONVERT,
        .pwfxEnum = reinterpret_cast<WAVEFORMATEX*>(source.data()),
    };
    if (acmFormatChooseA(&dialog) != MMSYSERR_NOERROR)
        return std::nullopt;

    // PCM has no count of extra bytes, so the manager may have left the previous format's standing.
    if (dialog.pwfx->wFormatTag == WAVE_FORMAT_PCM)
        dialog.pwfx->cbSize = 0;
    return link::WaveFormat::FromBytes(chosen);
}

} // namespace server
