#pragma once

#include "forms/form.h"

namespace forms {

/// Windows' button for its mouse and keyboard behaviour, drawn in the control's own colour and font.
class TButtonControl : public TWinControl
{
protected:
    struct State
    {
        bool Pressed = false;
        bool Focused = false;
    };

    explicit TButtonControl(std::string_view caption);

    /// The canvas has been filled with the colour, and has the font and a clear brush.
    virtual void Draw(TCanvas& canvas, State state) = 0;

    void CreateParams(TCreateParams& params) override;
    void WndProc(TMessage& message) override;

private:
    void DrawItem(const DRAWITEMSTRUCT& item);
};

/// A push button. Enter clicks it while it has the focus.
class TButton : public TButtonControl
{
public:
    /// A click sets the form's modal result, unless that is `mrNone`, and then fires `OnClick`.
    /// With `mrOk` Enter clicks it anywhere on the form; with `mrCancel` Escape does.
    explicit TButton(std::string_view caption = {}, TModalResult modalResult = mrNone);

    void Click() override;

protected:
    void Draw(TCanvas& canvas, State state) override;
    void WndProc(TMessage& message) override;

private:
    bool IsDefault() const { return modalResult_ == mrOk; }
    bool TakesKey(WPARAM key);

    TModalResult modalResult_;
};

class TCheckBox : public TButtonControl
{
public:
    explicit TCheckBox(std::string_view caption = {});

    bool GetChecked() const { return checked_; }
    /// Fires nothing: `OnClick` is for the user's changes.
    void SetChecked(bool checked);

    /// Toggles the check, then fires `OnClick`.
    void Click() override;

protected:
    void Draw(TCanvas& canvas, State state) override;
    void WndProc(TMessage& message) override;

private:
    bool checked_ = false;
};

} // namespace forms
