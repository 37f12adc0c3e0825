#pragma once

#include "forms/form.h"
#include "forms/menu.h"

namespace forms {

/// A form's icon in the notification area, hidden at first. While it shows, minimising hides the form
/// (it takes the form's `OnMinimize`), a double click restores it and a right click opens the menu.
class TTrayIcon : public TComponent
{
public:
    /// What the shell sends to `GetHandle`, with the mouse message in LParam.
    static constexpr UINT CallbackMessage = WM_USER;

    explicit TTrayIcon(TForm& form);
    ~TTrayIcon() override;

    TPopupMenu& GetPopupMenu() { return menu_; }

    const std::string& GetHint() const { return hint_; }
    void SetHint(std::string_view hint);

    /// Taking the icon away brings back a form that was hidden behind it.
    bool GetVisible() const { return visible_; }
    void SetVisible(bool visible);

    HWND GetHandle() const { return window_; }

private:
    bool Notify(DWORD action) const;
    void HandleMessage(const TMessage& message);
    void ShowMenu();

    Watch<TForm> form_;
    TPopupMenu menu_;
    std::string hint_;
    bool visible_ = false;
    bool onTaskbar_ = false;
    HWND window_ = nullptr;
};

} // namespace forms
