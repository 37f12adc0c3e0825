#pragma once

#include "controls/label.h"
#include "controls/panel.h"
#include "controls/up_down.h"
#include "forms/buttons.h"
#include "forms/form.h"

namespace server {

/// An integer edit with its up-down control and, behind them, a unit.
struct NumberField
{
    controls::TmyIntEdit& edit;
    controls::TmyUpDown& upDown;
    controls::TmyLabel& unit;

    /// Includes what has been typed but not yet confirmed.
    int32_t GetValue() const;
    void SetEnabled(bool enabled) const;
};

/// What the server's dialogs share: a dark form over its owner, filled by one panel. A dialog changes nothing
/// itself; its user reads the choices back after `ShowModal`.
class Dialog : public forms::TForm
{
protected:
    static constexpr int Margin = 16;
    static constexpr int RowHeight = 22;
    static constexpr int ButtonWidth = 76;
    static constexpr int ButtonHeight = 24;

    struct Bounds
    {
        int32_t min;
        int32_t max;
    };

    Dialog(forms::TForm* owner, std::string_view caption, forms::TSize clientSize,
           forms::TBorderStyle border = forms::bsDialog);

    // Each of these puts a control one row high on the panel.
    controls::TmyLabel& AddLabel(forms::TPoint at, int width, std::string_view caption);
    forms::TCheckBox& AddCheckBox(forms::TPoint at, int width, std::string_view caption, bool checked);
    controls::TstEdit& AddEdit(forms::TPoint at, int width, std::string_view text);
    controls::TmyUpDown& AddUpDown(const forms::TControl& edit);
    NumberField AddNumberField(forms::TPoint at, Bounds bounds, int32_t value, std::string_view unit = {});
    forms::TButton& AddButton(forms::TPoint at, std::string_view caption,
                              forms::TModalResult result = forms::mrNone);

    /// Both at the lower right.
    void AddOkAndCancel();

    /// For a dialog that only shows something: a button at the lower middle, and Enter and Escape to close.
    controls::TstSpeedButton& AddOkOnly();

    controls::TstPanel& panel_;
};

} // namespace server
