#include "forms/form.h"
#include "forms/menu.h"

#include <algorithm>

namespace forms {
namespace {

void CollectWindows(const TWinControl& parent, std::vector<TWinControl*>& windows)
{
    for (const auto& control : parent.GetControls())
    {
        if (auto* window = dynamic_cast<TWinControl*>(control.Get()))
        {
            windows.push_back(window);
            CollectWindows(*window, windows);
        }
    }
}

} // namespace

bool TForm::HandleShortcut(HWND target, WORD key, TShiftState shift)
{
    TMenuItem* item = menu_ && !shift.Alt && !shift.Shift ? menu_->FindShortCut({key, shift.Ctrl}) : nullptr;
    if (!item)
        return false;

    // The message loop has already turned the key into a character, such as Ctrl+H into a backspace.
    const Watch chosen(item);
    MSG character{};
    PeekMessageA(&character, target, WM_CHAR, WM_CHAR, PM_REMOVE);
    if (character.message == WM_QUIT)
        PostQuitMessage(static_cast<int>(character.wParam));
    if (chosen)
        chosen->Click();
    return true;
}

void TForm::HandleDialogKey(WORD key, TShiftState shift)
{
    if (key != VK_TAB || shift.Ctrl)
        Perform(CM_DIALOGKEY, key);
    else if (TWinControl* next = NextTabStop(!shift.Shift))
        next->SetFocus();
}

TWinControl* TForm::NextTabStop(bool forward) const
{
    std::vector<TWinControl*> order;
    CollectWindows(*this, order);
    if (!forward)
        std::ranges::reverse(order);
    if (const auto current = std::ranges::find(order, activeControl_.Get()); current != order.end())
        std::ranges::rotate(order, current + 1);

    const auto next =
        std::ranges::find_if(order, [](const auto* c) { return c->GetTabStop() && c->CanFocus(); });
    return next != order.end() ? *next : nullptr;
}

} // namespace forms
