/*
 * Lays out a masked field, filled with the given password, and the OK and Cancel buttons that end
 * the dialog.
 */
#include "client/dialogs/enter_password.h"

namespace client {

TdlgEnterPassword::TdlgEnterPassword(forms::TForm* owner, std::string_view password)
    : DialogForm(owner, "Enter Server's Password", 211, 80), pnlFileName(AddWell(pnlMain, {8, 8, 195, 35})),
      edtPassword(pnlFileName.Add<controls::TstEdit>({68, 7, 119, RowHeight}, password)),
      btnOk(AddResultButton(1, "&OK", forms::mrOk)), btnCancel(AddResultButton(0, "&Cancel", forms::mrCancel))
{
    AddLabel(pnlFileName, {8, 7, 58, RowHeight}, "Password:", forms::clYellow);
    controls::dark::Style(edtPassword);
    edtPassword.SetMaxLength(20);
    edtPassword.SetPasswordChar('*');
    edtPassword.SetFocus();
    // Selecting the text on show lets the first typed character replace the old password.
    OnShow = [this] { edtPassword.SelectAll(); };
}

} // namespace client
