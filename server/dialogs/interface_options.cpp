#include "server/dialogs/interface_options.h"

#include "platform/network.h"
#include "server/window/settings.h"

namespace server {

TdlgInterfaceOptions::TdlgInterfaceOptions(forms::TForm* owner, int32_t port, std::string_view address)
    : Dialog(owner, "Interface & Port Options", {280, 126}), edtServerIP(AddEdit({80, Margin}, 166, {})),
      udServerIP(AddUpDown(edtServerIP)), edtServerPort(AddNumberField({80, 46}, {0, UINT16_MAX}, port)),
      addresses_(platform::LocalAddresses())
{
    AddLabel({Margin, Margin}, 60, "Interface:");
    AddLabel({Margin, 46}, 60, "Port:");
    AddOkAndCancel();

    edtServerIP.SetReadOnly(true);
    udServerIP.OnDirection = [this](int step) { Choose(position_ + step); };

    // An address that the machine does not list, such as loopback for a tunnel, stays a choice of its
    // own. Shown as all interfaces, it would open them all at OK when only the port was to change.
    if (address != AllInterfaces && !address.empty() &&
        std::ranges::find(addresses_, address) == addresses_.end())
        addresses_.emplace_back(address);
    const auto found = std::ranges::find(addresses_, address);
    Choose(found != addresses_.end() ? static_cast<int>(found - addresses_.begin()) + 1 : 0);
    panel_.SetFocus();
}

std::string TdlgInterfaceOptions::GetAddress() const
{
    return position_ > 0 ? addresses_[position_ - 1] : AllInterfaces;
}

void TdlgInterfaceOptions::Choose(int position)
{
    position_ = std::clamp(position, 0, static_cast<int>(addresses_.size()));
    edtServerIP.SetText("[IP: " + (position_ > 0 ? GetAddress() : "All Interfaces") + "]");
}

} // namespace server
