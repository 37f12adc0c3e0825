#include "client/window/widgets.h"

namespace client {

using namespace controls;
using namespace forms;

namespace {

constexpr int PanelBevel = 2;
constexpr int UpDownWidth = 15;

} // namespace

void StyleForm(TForm& form, int width, int height)
{
    form.SetClientSize(width, height);
    form.SetColor(dark::Background);
    form.SetFontColor(clLime);
    form.SetShowHint(true);
}

TstPanel& AddPanel(TWinControl& parent, TAlign align, int size, TBevelStyle style)
{
    return parent.AddAligned<TstPanel>(align, size, style, PanelBevel);
}

TstPanel& AddWell(TWinControl& parent, const TBounds& bounds)
{
    return parent.Add<TstPanel>(bounds, bsGradientInner, PanelBevel);
}

TmyLabel& AddLabel(TWinControl& parent, const TBounds& bounds, std::string_view caption, TColor color,
                   TAlignment alignment)
{
    auto& label = parent.Add<TmyLabel>(bounds, caption, alignment);
    label.SetLayout(tlCenter);
    label.SetFontColor(color);
    label.SetDisableColor(dark::DisabledText);
    return label;
}

void AddHeading(TstPanel& panel, std::string_view caption)
{
    TmyLabel& heading = AddLabel(panel, {10, 6, 140, 16}, caption);
    heading.SetFont({.Color = TitleColor, .Bold = true});
}

TstSpeedButton& AddButton(TWinControl& parent, const TBounds& bounds, std::string_view caption,
                          TSTButtonKind symbol)
{
    const bool both = symbol != stbkNone && !caption.empty();
    auto& button = parent.Add<TstSpeedButton>(bounds, (both ? " " : "") + std::string(caption));
    dark::Style(button);
    button.SetFontColor(clLime);
    button.SetColorDown(Grey(40));
    button.SetFontColorDown(ValueColor);
    button.SetKind(symbol);
    if (both)
    {
        button.SetAlignKind(taLeftJustify);
        button.SetAlignment(taRightJustify);
        button.SetIndent(4);
    }
    return button;
}

TstSpeedButton& AddToggle(TWinControl& parent, const TBounds& bounds, std::string_view caption,
                          TSTButtonKind symbol)
{
    TstSpeedButton& button = AddButton(parent, bounds, caption, symbol);
    button.SetGroupIndex(static_cast<int>(parent.GetControls().size())); // A group of its own.
    button.SetAllowAllUp(true);
    return button;
}

TstAlignEdit& AddEdit(TWinControl& parent, const TBounds& bounds, std::string_view text)
{
    auto& edit = parent.Add<TstAlignEdit>(bounds, text);
    dark::Style(edit);
    edit.SetAlignment(taLeftJustify);
    return edit;
}

TstAlignEdit& AddDisplay(TWinControl& parent, const TBounds& bounds, std::string_view text)
{
    TstAlignEdit& display = AddEdit(parent, bounds, text);
    display.SetAlignment(taRightJustify);
    display.SetReadOnly(true);
    return display;
}

TmyIntEdit& AddNumber(TWinControl& parent, const TBounds& bounds, NumberRange range, std::string_view unit)
{
    auto& edit = parent.Add<TmyIntEdit>(bounds, unit);
    dark::Style(edit);
    edit.SetDontRedirectMouseWheel(true);
    edit.SetMax(range.max);
    edit.SetMin(range.min);
    edit.SetValue(range.value);
    return edit;
}

TmyUpDown& AddUpDown(TWinControl& field)
{
    const TBounds bounds{field.GetLeft() + field.GetWidth() + 1, field.GetTop(), UpDownWidth,
                         field.GetHeight()};
    auto& upDown = field.GetParent()->Add<TmyUpDown>(bounds);
    dark::Style(upDown);
    upDown.SetFontColor(clLime);
    return upDown;
}

TmyUpDown& AddUpDown(TmyIntEdit& field)
{
    TmyUpDown& upDown = AddUpDown(static_cast<TWinControl&>(field));
    upDown.SetIntEdit(&field);
    return upDown;
}

TpdPageControl& AddPages(TWinControl& parent)
{
    auto& pages = parent.AddAligned<TpdPageControl>(alClient);
    dark::Style(pages);
    return pages;
}

TRichEdit& AddTextPane(TWinControl& page, TScrollStyle scrollBars)
{
    auto& pane = AddPanel(page, alClient, 0, bsGradientInner).AddAligned<TRichEdit>(alClient, 0, scrollBars);
    pane.SetBorderStyle(bsNone);
    pane.SetColor(clBlack);
    pane.SetFontColor(clLime);
    return pane;
}

void EnableChildren(bool enabled, TWinControl& container)
{
    for (const Watch<TControl>& child : container.GetControls())
    {
        if (child)
            child->SetEnabled(enabled);
    }
}

} // namespace client
