#pragma once

#include "forms/component.h"
#include "forms/geometry.h"
#include "forms/messages.h"

#include <string_view>

namespace forms {

class TForm;

/// A letter or a function key, with or without Ctrl: `Ctrl('A')`, `{VK_F1}`.
struct TShortCut
{
    WORD Key = 0;
    bool WithCtrl = false;

    bool operator==(const TShortCut&) const = default;
};

constexpr TShortCut Ctrl(char letter)
{
    return {static_cast<WORD>(letter), true};
}

/// A command, a separator, or with items of its own a submenu.
class TMenuItem : public TComponent
{
public:
    TNotifyEvent OnClick;

    /// Appends an item and owns it.
    TMenuItem& Add(std::string_view caption, TNotifyEvent onClick = {}, TShortCut shortCut = {});
    void AddSeparator();

    const std::vector<TMenuItem*>& GetItems() const { return items_; }
    const std::string& GetCaption() const { return caption_; }

    bool GetChecked() const { return checked_; }
    void SetChecked(bool checked);
    /// Whether a click toggles the check before `OnClick`.
    void SetAutoCheck(bool autoCheck) { autoCheck_ = autoCheck; }
    /// A hidden item keeps its shortcut.
    bool GetVisible() const { return visible_; }
    void SetVisible(bool visible);

    void Click();

    /// The first item below this one that has the shortcut, or null.
    TMenuItem* FindShortCut(TShortCut shortCut) const;
    /// The item below this one that has the command number, or null.
    TMenuItem* FindCommand(UINT command) const;

protected:
    /// Passed up to the menu: an item has changed its state, or the set of items has.
    virtual void StateChanged(const TMenuItem& item);
    virtual void ItemsChanged();

    /// Appends the visible items to a menu of the system's.
    void Fill(HMENU menu) const;
    static void ShowState(HMENU menu, const TMenuItem& item);

private:
    UINT NextCommand();
    UINT State() const;

    TMenuItem* parent_ = nullptr;
    std::vector<TMenuItem*> items_;
    std::string caption_;
    TShortCut shortCut_;
    UINT command_ = 0;
    UINT lastCommand_ = 0;
    bool checked_ = false;
    bool autoCheck_ = false;
    bool visible_ = true;
};

/// A form's menu bar: see `TForm::GetMenu`.
class TMainMenu : public TMenuItem
{
public:
    explicit TMainMenu(TForm& form) : form_(form) {}

protected:
    void StateChanged(const TMenuItem& item) override;
    void ItemsChanged() override;

private:
    TForm& form_;
};

class TPopupMenu : public TMenuItem
{
public:
    /// Shows the menu at a point of the screen, waits for the user and clicks the chosen item.
    void Popup(HWND owner, TPoint point);
};

} // namespace forms
