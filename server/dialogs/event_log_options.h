/*
 * Edits a copy of the event log settings, and keeps its controls in step with the two check boxes.
 */
#pragma once

#include "server/dialogs/dialog.h"
#include "server/window/settings.h"

namespace server {

class TdlgEventLog : public Dialog
{
public:
    TdlgEventLog(forms::TForm* owner, const EventLogSettings& settings);

    // Includes the values of disabled controls, so a folder or limit survives being switched off.
    EventLogSettings GetSettings() const;

    forms::TCheckBox& cbSave;
    controls::TstEdit& edtDirectory;
    forms::TButton& btnBrowse;
    forms::TCheckBox& cbLimitSize;
    const NumberField ieSize;

private:
    void SaveClicked();
    void Browse();
    void UpdateEnabled();
};

} // namespace server
