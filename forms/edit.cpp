#include "forms/edit.h"

namespace forms {

TCustomEdit::TCustomEdit(std::string_view text)
{
    SetSize(121, 21);
    StoreText(std::string(text));
}

void TCustomEdit::SetMaxLength(int length)
{
    maxLength_ = length;
    Send(EM_LIMITTEXT, length);
}

void TCustomEdit::SetPasswordChar(char mask)
{
    SetWindowOption(passwordChar_, mask);
}

void TCustomEdit::SetReadOnly(bool readOnly)
{
    readOnly_ = readOnly;
    Send(EM_SETREADONLY, readOnly);
}

int TCustomEdit::GetSelStart() const
{
    return LOWORD(Send(EM_GETSEL));
}

int TCustomEdit::GetSelLength() const
{
    return HIWORD(Send(EM_GETSEL)) - GetSelStart();
}

void TCustomEdit::SetSelStart(int position)
{
    Send(EM_SETSEL, position, position);
}

void TCustomEdit::SelectAll()
{
    Send(EM_SETSEL, 0, -1);
}

void TCustomEdit::Change()
{
    Fire(OnChange);
}

void TCustomEdit::CreateParams(TCreateParams& params)
{
    TFramedControl::CreateParams(params);
    params.SystemClass = "EDIT";
    params.Style |= ES_AUTOHSCROLL | (readOnly_ ? ES_READONLY : 0) | (passwordChar_ ? ES_PASSWORD : 0);
}

void TCustomEdit::CreateWnd()
{
    TFramedControl::CreateWnd();
    Send(EM_LIMITTEXT, maxLength_);
    if (passwordChar_)
        Send(EM_SETPASSWORDCHAR, static_cast<unsigned char>(passwordChar_));
}

void TCustomEdit::ReadWindowText()
{
    std::string text(Send(WM_GETTEXTLENGTH), '\0');
    text.resize(Send(WM_GETTEXT, text.size() + 1, reinterpret_cast<LPARAM>(text.data())));

    // `SetText` has stored its text already, and reports the change itself.
    if (text != GetText().c_str())
    {
        StoreText(std::move(text));
        Change();
    }
}

void TCustomEdit::WndProc(TMessage& message)
{
    const Watch self(this);
    TFramedControl::WndProc(message);
    if (!self)
        return;

    switch (message.Msg)
    {
    case CM_TEXTCHANGED:
        return Change();
    case CM_COMMAND:
        if (HIWORD(message.WParam) == EN_CHANGE)
            ReadWindowText();
        return;
    case WM_SETTEXT: // A multi-line edit does not report this one.
        return ReadWindowText();
    case WM_SETFOCUS:
        // A click places the caret by itself.
        if (autoSelect_ && !readOnly_ && Focused() && GetCapture() != GetHandle() &&
            GetKeyState(VK_LBUTTON) >= 0)
            SelectAll();
        return;
    }
}

} // namespace forms
