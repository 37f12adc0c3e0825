/*
 * Lets the user switch automatic disconnection on and set its delay, with the number field enabled
 * only while the box is ticked.
 */
#include "server/dialogs/auto_disconnect.h"

namespace server {

TdlgAutoDisconnect::TdlgAutoDisconnect(forms::TForm* owner, const AutoDisconnectSettings& settings)
    : Dialog(owner, "Auto Disconnect", {308, 96}),
      cbDisconnect(AddCheckBox({Margin, Margin}, 148, "&Disconnect clients after", settings.on)),
      ieMinutes(AddNumberField({168, Margin}, {1, 10000}, settings.minutes, "minutes"))
{
    AddOkAndCancel();
    cbDisconnect.OnClick = [this] { ieMinutes.SetEnabled(cbDisconnect.GetChecked()); };
    // The box got its state before it had a handler.
    ieMinutes.SetEnabled(settings.on);
}

} // namespace server
