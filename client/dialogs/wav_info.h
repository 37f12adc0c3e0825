#pragma once

#include "client/dialogs/dialog_form.h"
#include "link/wave_format.h"

namespace client {

/// The size, length and format of a recording of either kind. What cannot be read shows as "N/A".
class TdlgWavInfo : public DialogForm
{
public:
    TdlgWavInfo(forms::TForm* owner, const std::string& path);

    controls::TstPanel& pnlFile;
    forms::TLabel& lblFileName;
    forms::TLabel& lblSize;
    forms::TLabel& lblDuration;

    controls::TstPanel& pnlFormat;
    forms::TLabel& lblFormatDescr;

    controls::TstPanel& pnlDetails;
    forms::TLabel& lblTag;
    forms::TLabel& lblSamplesPerSec;
    forms::TLabel& lblChannels;
    forms::TLabel& lblBitsPerSample;
    forms::TLabel& lblBlockAlign;
    forms::TLabel& lblAvg;
    forms::TLabel& lblcbSize;

    controls::TstSpeedButton& btnOk;

private:
    void ShowFormat(const link::WaveFormat& format);
};

} // namespace client
