/*
 * Supplies the frame, the panel and the control factories from which the server's dialogs are
 * built. The base constructor makes the panel first, so derived classes can call the `Add` methods
 * in their member initialisers. The factories place each control on that panel, in the dark style
 * where one is set here, and return references that stay good only while the dialog lives. The two
 * button methods compute positions from the client size, which the base constructor has set by
 * then.
 */
#include "server/dialogs/dialog.h"

#include "controls/dark_style.h"
#include "server/icon.h"

namespace server {

using namespace controls;
using namespace forms;

int32_t NumberField::GetValue() const
{
    // Typed text becomes the value only here; without this, pressing OK straight after typing
    // could return the old number.
    edit.UpdateValue();
    return edit.GetValue();
}

void NumberField::SetEnabled(bool enabled) const
{
    edit.SetEnabled(enabled);
    upDown.SetEnabled(enabled);
    unit.SetEnabled(enabled);
}

Dialog::Dialog(TForm* owner, std::string_view caption, TSize clientSize, TBorderStyle border)
    : TForm(owner, {border, poOwnerFormCenter}), panel_(AddAligned<TstPanel>(alClient, 0, bsGradientOuter, 3))
{
    SetCaption(caption);
    // A plain dialog frame shows no icon, so only the other borders get one.
    if (border != bsDialog)
        SetIcon(IconResource);
    dark::StyleSurface(*this);
    SetClientSize(clientSize.Width, clientSize.Height);
    // Takes over the owner's topmost state; without an owner the dialog is an ordinary window.
    SetTopmost(owner && owner->GetTopmost());
}

TmyLabel& Dialog::AddLabel(TPoint at, int width, std::string_view caption)
{
    auto& label = panel_.Add<TmyLabel>({at.X, at.Y, width, RowHeight}, caption);
    label.SetLayout(tlCenter);
    label.SetDisableColor(dark::DisabledText);
    return label;
}

TCheckBox& Dialog::AddCheckBox(TPoint at, int width, std::string_view caption, bool checked)
{
    auto& box = panel_.Add<TCheckBox>({at.X, at.Y, width, RowHeight}, caption);
    box.SetChecked(checked);
    return box;
}

TstEdit& Dialog::AddEdit(TPoint at, int width, std::string_view text)
{
    auto& edit = panel_.Add<TstEdit>({at.X, at.Y, width, RowHeight}, text);
    dark::Style(edit);
    return edit;
}

TmyUpDown& Dialog::AddUpDown(const TControl& edit)
{
    constexpr int Width = 17;

    // Sits one pixel to the right of the edit and level with it, so the edit must have its final
    // place by now.
    auto& upDown =
        panel_.Add<TmyUpDown>({edit.GetLeft() + edit.GetWidth() + 1, edit.GetTop(), Width, RowHeight});
    dark::Style(upDown);
    return upDown;
}

NumberField Dialog::AddNumberField(TPoint at, Bounds bounds, int32_t value, std::string_view unit)
{
    constexpr int EditWidth = 56;
    constexpr int UnitWidth = 48;

    auto& edit = panel_.Add<TmyIntEdit>({at.X, at.Y, EditWidth, RowHeight});
    dark::Style(edit);
    edit.SetMax(bounds.max);
    edit.SetMin(bounds.min);
    edit.SetValue(value);

    TmyUpDown& upDown = AddUpDown(edit);
    // Ties the arrows to this edit. `AddUpDown` alone leaves them unbound, for callers that handle
    // the steps themselves.
    upDown.SetIntEdit(&edit);
    return {edit, upDown, AddLabel({upDown.GetLeft() + upDown.GetWidth() + 6, at.Y}, UnitWidth, unit)};
}

TButton& Dialog::AddButton(TPoint at, std::string_view caption, TModalResult result)
{
    auto& button = panel_.Add<TButton>({at.X, at.Y, ButtonWidth, ButtonHeight}, caption, result);
    button.SetColor(dark::ButtonFace);
    return button;
}

void Dialog::AddOkAndCancel()
{
    // In a dialog 280 by 126, Cancel starts at x = 280 - 16 - 76 = 188 and y = 126 - 16 - 24 = 86,
    // and OK at x = 188 - 76 - 8 = 104.
    const TPoint cancel{GetClientWidth() - Margin - ButtonWidth, GetClientHeight() - Margin - ButtonHeight};
    AddButton({cancel.X - ButtonWidth - Margin / 2, cancel.Y}, "&OK", mrOk);
    AddButton(cancel, "&Cancel", mrCancel);
}

TstSpeedButton& Dialog::AddOkOnly()
{
    SetKeyPreview(true);
    OnKeyDown = [this](WORD& key, TShiftState) {
        // The exchange reads the key and sets it to 0 in one step, so that nothing further acts on
        // it. Enter gives `mrOk`, Escape `mrCancel`.
        if (key == VK_RETURN || key == VK_ESCAPE)
            SetModalResult(std::exchange(key, 0) == VK_RETURN ? mrOk : mrCancel);
    };

    const TBounds bounds{(GetClientWidth() - ButtonWidth) / 2, GetClientHeight() - Margin - ButtonHeight,
                         ButtonWidth, ButtonHeight};
    auto& button = panel_.Add<TstSpeedButton>(bounds, "&OK");
    dark::Style(button);
    button.OnClick = [this] { SetModalResult(mrOk); };
    return button;
}

} // namespace server
