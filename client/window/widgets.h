#pragma once

// The client's controls as its window and dialogs use them: made, placed and in its colours.

#include "controls/dark_style.h"
#include "controls/label.h"
#include "forms/form.h"
#include "forms/rich_edit.h"

namespace client {

constexpr forms::TColor TitleColor = forms::clAqua;
constexpr forms::TColor ValueColor = forms::clYellow;

/// Of a field, a button and a label in one row.
constexpr int RowHeight = 21;

void StyleForm(forms::TForm& form, int width, int height);

template <class Control>
Control& Anchored(forms::TAnchors anchors, Control& control)
{
    control.SetAnchors(anchors);
    return control;
}

template <class Control>
Control& Hinted(std::string_view hint, Control& control)
{
    control.SetHint(hint);
    return control;
}

template <class Control>
Control& Hidden(Control& control)
{
    control.Hide();
    return control;
}

/// `size` is the height or width that the alignment leaves open.
controls::TstPanel& AddPanel(forms::TWinControl& parent, forms::TAlign align, int size = 0,
                             controls::TBevelStyle style = controls::bsGradientOuter);

/// A sunken panel that keeps its place.
controls::TstPanel& AddWell(forms::TWinControl& parent, const forms::TBounds& bounds);

/// The text stands at mid-height.
controls::TmyLabel& AddLabel(forms::TWinControl& parent, const forms::TBounds& bounds,
                             std::string_view caption, forms::TColor color = forms::clLime,
                             forms::TAlignment alignment = forms::taLeftJustify);

/// The heading at the top of a panel.
void AddHeading(controls::TstPanel& panel, std::string_view caption);

controls::TstSpeedButton& AddButton(forms::TWinControl& parent, const forms::TBounds& bounds,
                                    std::string_view caption,
                                    controls::TSTButtonKind symbol = controls::stbkNone);

/// A button that stays down until it is clicked again.
controls::TstSpeedButton& AddToggle(forms::TWinControl& parent, const forms::TBounds& bounds,
                                    std::string_view caption,
                                    controls::TSTButtonKind symbol = controls::stbkNone);

controls::TstAlignEdit& AddEdit(forms::TWinControl& parent, const forms::TBounds& bounds,
                                std::string_view text = {});

/// A field that only shows what the up-down control beside it has chosen.
controls::TstAlignEdit& AddDisplay(forms::TWinControl& parent, const forms::TBounds& bounds,
                                   std::string_view text);

struct NumberRange
{
    int32_t min;
    int32_t max;
    int32_t value;
};

controls::TmyIntEdit& AddNumber(forms::TWinControl& parent, const forms::TBounds& bounds, NumberRange range,
                                std::string_view unit = {});

/// At the right of the field. That of a number also steps it.
controls::TmyUpDown& AddUpDown(forms::TWinControl& field);
controls::TmyUpDown& AddUpDown(controls::TmyIntEdit& field);

controls::TpdPageControl& AddPages(forms::TWinControl& parent);

/// A read-only text that fills a page.
forms::TRichEdit& AddTextPane(forms::TWinControl& page, forms::TScrollStyle scrollBars);

void EnableChildren(bool enabled, forms::TWinControl& container);

} // namespace client
