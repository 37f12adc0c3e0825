/*
 * Edits a copy of the auto-disconnect settings, which the caller fetches with `GetSettings`.
 */
#pragma once

#include "server/dialogs/dialog.h"
#include "server/window/settings.h"

namespace server {

class TdlgAutoDisconnect : public Dialog
{
public:
    TdlgAutoDisconnect(forms::TForm* owner, const AutoDisconnectSettings& settings);

    // The minutes are returned even when the box is clear.
    AutoDisconnectSettings GetSettings() const { return {cbDisconnect.GetChecked(), ieMinutes.GetValue()}; }

    forms::TCheckBox& cbDisconnect;
    const NumberField ieMinutes;
};

} // namespace server
