/*
 * Declares a small dialog that asks for a server's password and exposes its controls as references
 * for direct access.
 */
#pragma once

#include "client/dialogs/dialog_form.h"

namespace client {

class TdlgEnterPassword : public DialogForm
{
public:
    TdlgEnterPassword(forms::TForm* owner, std::string_view password);

    controls::TstPanel& pnlFileName;
    controls::TstEdit& edtPassword;
    controls::TstSpeedButton& btnOk;
    controls::TstSpeedButton& btnCancel;
};

} // namespace client
