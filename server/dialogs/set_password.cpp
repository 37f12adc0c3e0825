/*
 * Lets the user set, change or drop a password, where an empty string stands for none and an empty
 * optional for one that could not be read.
 */
#include "server/dialogs/set_password.h"

namespace server {

// An empty optional also differs from "", so an unreadable password shows a ticked box over an
// empty field.
TdlgSetPassword::TdlgSetPassword(forms::TForm* owner, const std::optional<std::string>& password)
    : Dialog(owner, "Set Password", {280, 126}),
      cbUsePassword(AddCheckBox({Margin, Margin}, 140, "&Use Password", password != "")),
      lblPassword(AddLabel({Margin, 46}, 60, "Password:")),
      edtPassword(AddEdit({80, 46}, 184, password.value_or(""))), wasUnreadable_(!password)
{
    AddOkAndCancel();
    edtPassword.SetMaxLength(20);
    edtPassword.SetPasswordChar('*');

    cbUsePassword.OnClick = [this] { UpdateEnabled(); };
    UpdateEnabled();
}

std::optional<std::string> TdlgSetPassword::GetPassword() const
{
    if (!cbUsePassword.GetChecked())
        return "";
    // With nothing typed the unreadable state is handed back, since an empty string would mean
    // that no password is wanted.
    if (wasUnreadable_ && edtPassword.GetText().empty())
        return std::nullopt;
    return edtPassword.GetText();
}

void TdlgSetPassword::UpdateEnabled()
{
    lblPassword.SetEnabled(cbUsePassword.GetChecked());
    edtPassword.SetEnabled(cbUsePassword.GetChecked());
}

} // namespace server
