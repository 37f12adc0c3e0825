/*
 * Keeps a tree of menu items and copies it into the system's menus. A change to an item travels up
 * through parent_ to the root: a menu bar then corrects that one item or rebuilds itself, while a
 * popup does nothing, since Popup builds its menu afresh for each showing. The root also hands out
 * the command numbers, so a number that comes back from the system leads through FindCommand to
 * one item, whose Click toggles the check and fires.
 */
#include "forms/menu.h"

#include "forms/form.h"

namespace forms {
namespace {

constexpr std::string_view Separator = "-";

void CloseMenu(HMENU menu)
{
    DestroyMenu(menu);
}

using Menu = platform::Owned<HMENU, CloseMenu>;

std::string ShortCutText(TShortCut shortCut)
{
    if (!shortCut.Key)
        return {};
    // VK_F5 gives "\tF5" and Ctrl('S') gives "\tCtrl+S". The tab character moves the text into the
    // menu's shortcut column.
    const bool functionKey = shortCut.Key >= VK_F1 && shortCut.Key <= VK_F24;
    const std::string key = functionKey ? "F" + std::to_string(shortCut.Key - VK_F1 + 1)
                                        : std::string(1, static_cast<char>(shortCut.Key));
    return (shortCut.WithCtrl ? "\tCtrl+" : "\t") + key;
}

} // namespace

TMenuItem& TMenuItem::Add(std::string_view caption, TNotifyEvent onClick, TShortCut shortCut)
{
    auto& item = Own<TMenuItem>();
    item.parent_ = this;
    item.caption_ = caption;
    item.OnClick = std::move(onClick);
    item.shortCut_ = shortCut;
    item.command_ = NextCommand();
    items_.push_back(&item);
    ItemsChanged();
    return item;
}

void TMenuItem::AddSeparator()
{
    Add(Separator);
}

UINT TMenuItem::NextCommand()
{
    // Counts at the root alone, starting from 1. Zero stays free, because TrackPopupMenu returns
    // it when nothing was chosen.
    return parent_ ? parent_->NextCommand() : ++lastCommand_;
}

void TMenuItem::SetChecked(bool checked)
{
    if (std::exchange(checked_, checked) != checked)
        StateChanged(*this);
}

void TMenuItem::SetVisible(bool visible)
{
    if (std::exchange(visible_, visible) != visible)
        ItemsChanged();
}

void TMenuItem::Click()
{
    if (autoCheck_)
        SetChecked(!checked_);
    Fire(OnClick);
}

TMenuItem* TMenuItem::FindShortCut(TShortCut shortCut) const
{
    // Depth first: an item is tried before its submenu, and its submenu before the next sibling.
    // Hidden items are searched too.
    for (TMenuItem* item : items_)
        if (TMenuItem* found = item->shortCut_ == shortCut ? item : item->FindShortCut(shortCut))
            return found;
    return nullptr;
}

TMenuItem* TMenuItem::FindCommand(UINT command) const
{
    for (TMenuItem* item : items_)
        if (TMenuItem* found = item->command_ == command ? item : item->FindCommand(command))
            return found;
    return nullptr;
}

void TMenuItem::StateChanged(const TMenuItem& item)
{
    if (parent_)
        parent_->StateChanged(item);
}

void TMenuItem::ItemsChanged()
{
    if (parent_)
        parent_->ItemsChanged();
}

UINT TMenuItem::State() const
{
    return checked_ ? MFS_CHECKED : MFS_UNCHECKED;
}

void TMenuItem::Fill(HMENU menu) const
{
    for (const TMenuItem* item : items_)
    {
        if (!item->visible_)
            continue;
        std::string text = item->caption_ + ShortCutText(item->shortCut_);
        MENUITEMINFOA info{.cbSize = sizeof info,
                           .fMask = MIIM_ID | MIIM_STATE | MIIM_SUBMENU | MIIM_STRING,
                           .fState = item->State(),
                           .wID = item->command_,
                           .dwTypeData = text.data()};
        if (item->caption_ == Separator)
        {
            // Replaces the mask, so the number, state and text filled in above are ignored for a
            // separator.
            info.fMask = MIIM_FTYPE;
            info.fType = MFT_SEPARATOR;
        }
        else if (!item->items_.empty())
        {
            info.hSubMenu = CreatePopupMenu(); // Goes with the menu that holds it.
            item->Fill(info.hSubMenu);
        }
        InsertMenuItemA(menu, GetMenuItemCount(menu), TRUE, &info);
    }
}

void TMenuItem::ShowState(HMENU menu, const TMenuItem& item)
{
    // FALSE means that the item is looked up by command number, which also reaches into submenus.
    const MENUITEMINFOA info{.cbSize = sizeof info, .fMask = MIIM_STATE, .fState = item.State()};
    SetMenuItemInfoA(menu, item.command_, FALSE, &info);
}

void TMainMenu::StateChanged(const TMenuItem& item)
{
    ShowState(::GetMenu(form_.GetHandle()), item);
    DrawMenuBar(form_.GetHandle());
}

void TMainMenu::ItemsChanged()
{
    // A bar takes its height from the client area, so the size is noted first and restored once
    // the new bar is in place.
    const TRect client = form_.GetClientRect();
    // Destroyed on return, by which time SetMenu has detached it from the window.
    const Menu previous(::GetMenu(form_.GetHandle()));
    const HMENU bar = CreateMenu(); // Goes with the window.
    Fill(bar);
    SetMenu(form_.GetHandle(), bar);
    form_.SetClientSize(client.Width(), client.Height());
}

void TPopupMenu::Popup(HWND owner, TPoint point)
{
    // The menu runs a message loop while it is open, and a handler called from there may destroy
    // this object.
    const Watch self(this);
    const Menu menu(CreatePopupMenu());
    Fill(menu.Get());
    const UINT command =
        TrackPopupMenu(menu.Get(), TPM_RETURNCMD | TPM_RIGHTBUTTON, point.X, point.Y, 0, owner, nullptr);
    if (TMenuItem* item = self ? FindCommand(command) : nullptr)
        item->Click();
}

} // namespace forms
