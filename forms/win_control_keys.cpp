#include "forms/form.h"

namespace forms {
namespace {

/// These steer the form. A system control would beep at them, or act as if it were in a dialog box.
bool IsDialogKey(WPARAM key)
{
    return key == VK_TAB || key == VK_RETURN || key == VK_ESCAPE;
}

} // namespace

bool TWinControl::CanFocus() const
{
    // The form itself need not show yet.
    return GetEnabled() && (parent_ ? GetVisible() && parent_->CanFocus() : topLevel_);
}

bool TWinControl::Focused() const
{
    return handle_ && GetFocus() == handle_;
}

void TWinControl::SetFocus()
{
    TForm* form = GetForm();
    if (!form || !CanFocus())
        return;
    form->activeControl_ = form == this ? nullptr : this;
    if (IsShowing())
        ::SetFocus(GetHandle());
}

void TWinControl::HandleSetFocus(TMessage& message)
{
    if (TForm* form = GetForm(); form && form != this)
        form->activeControl_ = this;
    DefaultHandler(message);
}

void TWinControl::SurrenderFocus()
{
    // Windows would leave the focus nowhere, and the form deaf to its shortcuts.
    TForm* form = GetForm();
    if (form && form != this && !CanFocus() && (Focused() || (handle_ && IsChild(handle_, GetFocus()))))
        form->SetFocus();
}

void TWinControl::HandleKeyDown(TMessage& message)
{
    hintWindow_.reset();
    const Watch self(this);
    const Watch form(GetForm());
    const TShiftState shift = TShiftState::OfKeyboard();
    auto key = static_cast<WORD>(message.WParam);

    if (form && form->HandleShortcut(handle_, key, shift))
        return;
    if (form && form.Get() != this && form->GetKeyPreview())
        static_cast<TWinControl&>(*form).KeyDown(key, shift);
    if (self && key)
        KeyDown(key, shift);
    if (!self || !key)
        return;

    // After the control, so that a field takes its value before Enter presses the default button.
    if (!IsDialogKey(key) || shift.Alt)
    {
        message.WParam = key;
        DefaultHandler(message);
    }
    else if (form)
    {
        form->HandleDialogKey(key, shift);
    }
}

void TWinControl::HandleChar(TMessage& message)
{
    const Watch self(this);
    const Watch form(GetForm());
    auto key = static_cast<char>(message.WParam);
    const bool withAlt = message.Msg == WM_SYSCHAR;

    if (form && (withAlt || !WantsChars()) && form->Perform(CM_DIALOGCHAR, message.WParam))
        return;
    if (!withAlt)
    {
        if (form && form.Get() != this && form->GetKeyPreview())
            static_cast<TWinControl&>(*form).KeyPress(key);
        if (self && key)
            KeyPress(key);
    }
    message.WParam = static_cast<unsigned char>(key);
    if (self && key && !IsDialogKey(message.WParam))
        DefaultHandler(message);
}

void TWinControl::KeyDown(WORD& key, TShiftState shift)
{
    Fire(OnKeyDown, key, shift);
}

void TWinControl::KeyPress(char& key)
{
    Fire(OnKeyPress, key);
}

} // namespace forms
