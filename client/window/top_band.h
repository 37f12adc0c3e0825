#pragma once

#include "client/window/text_ticker.h"
#include "client/window/widgets.h"

namespace client {

/// What stays in view above the pages: the spectrum, the server's address and the text message.
struct TopBand
{
    /// Its height in a window of the smallest size.
    static constexpr int Height = 132;

    explicit TopBand(forms::TWinControl& form);

    forms::TWinControl& band;

    controls::TstPanel& pnlTextMessage;
    TextTicker& PaintBoxTextMessage;

    forms::TWinControl& column;
    controls::TstPanel& pnlAddress;
    controls::TstAlignEdit& edtIP;
    controls::TmyUpDown& udIP;
    controls::TstAlignEdit& edtIPDescription;
    controls::TmyIntEdit& edtPort;
    controls::TmyUpDown& udPort;
    controls::TstSpeedButton& btnConnect;

    controls::TstPanel& pnlIF;
    controls::TstAlignEdit& aeRBW;
    controls::TmyUpDown& udRBW;

    controls::TstPanel& pnlSpectrum;

    // Hidden.
    controls::TstSpeedButton& btnVideoFilter;
    controls::TmyIntEdit& ieVBW;
    controls::TmyUpDown& udVBW;
    controls::TmyLabel& lbldwParam;
    controls::TmyLabel& lblcbData;
};

} // namespace client
