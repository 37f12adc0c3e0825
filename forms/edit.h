#pragma once

#include "forms/framed_control.h"

namespace forms {

/// Windows' edit control, one line high.
class TCustomEdit : public TFramedControl
{
public:
    explicit TCustomEdit(std::string_view text = {});

    /// After the text has changed, by the user or by `SetText`.
    TNotifyEvent OnChange;

    /// Limits typing, not `SetText`; 0 sets no limit.
    int GetMaxLength() const { return maxLength_; }
    void SetMaxLength(int length);
    /// Shown in place of each character; 0 shows the text.
    char GetPasswordChar() const { return passwordChar_; }
    void SetPasswordChar(char mask);
    bool GetReadOnly() const { return readOnly_; }
    void SetReadOnly(bool readOnly);

    /// Whether tabbing into the field selects its text. On at first.
    bool GetAutoSelect() const { return autoSelect_; }
    void SetAutoSelect(bool autoSelect) { autoSelect_ = autoSelect; }

    /// A field that has no window yet has no selection.
    int GetSelStart() const;
    int GetSelLength() const;
    /// Puts the caret there and selects nothing.
    void SetSelStart(int position);
    void SelectAll();

protected:
    virtual void Change();

    void CreateParams(TCreateParams& params) override;
    void CreateWnd() override;
    void WndProc(TMessage& message) override;

private:
    void ReadWindowText();

    int maxLength_ = 0;
    char passwordChar_ = 0;
    bool readOnly_ = false;
    bool autoSelect_ = true;
};

using TEdit = TCustomEdit;

} // namespace forms
