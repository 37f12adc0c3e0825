/*
 * Builds the frame that dialogs share; its buttons and its key handler both end the dialog by
 * setting the modal result.
 */
#include "client/dialogs/dialog_form.h"

namespace client {

using namespace forms;

DialogForm::DialogForm(TForm* owner, std::string_view caption, int width, int height)
    : TForm(owner, {bsDialog, poDesktopCenter}), pnlMain(AddPanel(*this, alClient))
{
    StyleForm(*this, width, height);
    SetCaption(caption);
    pnlMain.SetBevelWidth(4);
    SetKeyPreview(true);
    OnKeyDown = [this](WORD& key, TShiftState) { FormKeyDown(key); };
}

controls::TstSpeedButton& DialogForm::AddResultButton(int place, std::string_view caption,
                                                      TModalResult result)
{
    // In a client area 211 wide, place 0 begins at 133 and place 1 at 57, with 6 between them.
    const TBounds bounds{GetClientWidth() - 78 - place * 76, GetClientHeight() - 31, 70, 23};
    auto& button = Anchored(akRight | akBottom, AddButton(pnlMain, bounds, caption));
    button.OnClick = [this, result] { SetModalResult(result); };
    return button;
}

void DialogForm::FormKeyDown(WORD& key)
{
    // Zeroes the caller's key while its old value still picks the result.
    if (key == VK_RETURN || key == VK_ESCAPE)
        SetModalResult(std::exchange(key, 0) == VK_RETURN ? mrOk : mrCancel);
}

} // namespace client
