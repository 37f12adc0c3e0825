#pragma once

#include "server/dialogs/dialog.h"

namespace server {

/// Passwords are as in `Settings`: one that could not be read stays so until another is typed or none is
/// wanted.
class TdlgSetPassword : public Dialog
{
public:
    TdlgSetPassword(forms::TForm* owner, const std::optional<std::string>& password);

    std::optional<std::string> GetPassword() const;

    forms::TCheckBox& cbUsePassword;
    controls::TmyLabel& lblPassword;
    controls::TstEdit& edtPassword;

private:
    void UpdateEnabled();

    bool wasUnreadable_;
};

} // namespace server
