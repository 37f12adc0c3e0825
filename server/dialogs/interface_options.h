#pragma once

#include "server/dialogs/dialog.h"

namespace server {

class TdlgInterfaceOptions : public Dialog
{
public:
    TdlgInterfaceOptions(forms::TForm* owner, int32_t port, std::string_view address);

    /// The address that is shown, even if the machine has lost it since; `AllInterfaces` for the first
    /// choice.
    std::string GetAddress() const;
    int32_t GetPort() const { return edtServerPort.GetValue(); }

    controls::TstEdit& edtServerIP;
    controls::TmyUpDown& udServerIP;
    const NumberField edtServerPort;

private:
    void Choose(int position);

    std::vector<std::string> addresses_;
    int position_ = 0; ///< 0 for all interfaces, otherwise counts the addresses from 1.
};

} // namespace server
