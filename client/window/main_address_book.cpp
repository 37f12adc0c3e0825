// The address fields. The book is read afresh for each use, because other instances write it too.

#include "client/window/main_form.h"
#include "platform/path.h"

namespace client {
namespace {

std::string AddressBookPath()
{
    const std::optional<std::string> documents = platform::DocumentsFolder();
    return documents ? platform::JoinPath(*documents, "Kestrova\\Plugins\\AddressList.ini") : "";
}

} // namespace

void TfrmMain::UpdateAddressEdits()
{
    const bool editable = host_.ReadItem(link::notification::Power) != 0 && !top.btnConnect.GetDown();
    const std::initializer_list<forms::TControl*> fields = {&top.edtIP, &top.udIP, &top.edtIPDescription,
                                                            &top.edtPort, &top.udPort};
    for (forms::TControl* field : fields)
        field->SetEnabled(editable);
}

/// Loads the book and returns the index of the address in the fields, or -1.
int TfrmMain::FindAddress()
{
    addressBook_.LoadFromFile(AddressBookPath());
    return addressBook_.Find(top.edtIP.GetText(), top.edtPort.GetValue());
}

void TfrmMain::RememberAddress()
{
    if (FindAddress() >= 0)
        return;
    addressBook_.AddAddress(top.edtIP.GetText(), top.edtPort.GetValue(), top.edtIPDescription.GetText());
    addressBook_.SaveToFile(AddressBookPath());
}

void TfrmMain::edtIPChange()
{
    const int index = FindAddress();
    const platform::ScopedValue filling(fillingAddress_, true);
    top.edtIPDescription.SetText(index < 0 ? "" : addressBook_.Get(index).Description);
}

void TfrmMain::edtIPDescriptionChange()
{
    const int index = fillingAddress_ ? -1 : FindAddress();
    if (index < 0)
        return;
    addressBook_.Get(index).Description = top.edtIPDescription.GetText();
    addressBook_.SaveToFile(AddressBookPath());
}

void TfrmMain::udIPDirection(int step)
{
    const int index = FindAddress() + step;
    if (addressBook_.Count() == 0)
        return;

    // A copy, because filling a field loads the book again.
    const CAddressItem entry = addressBook_.Get(std::clamp(index, 0, addressBook_.Count() - 1));
    const platform::ScopedValue filling(fillingAddress_, true);
    top.edtIP.SetText(entry.Address);
    top.edtIPDescription.SetText(entry.Description);
    top.edtPort.SetValue(entry.Port);
}

void TfrmMain::edtIPKeyDown(WORD& key, forms::TShiftState)
{
    if (key == VK_ESCAPE)
    {
        pcMain.SetFocus();
    }
    else if (key == VK_RETURN)
    {
        key = 0;
        top.btnConnect.SetDown(true);
        btnConnectClick();
    }
}

} // namespace client
