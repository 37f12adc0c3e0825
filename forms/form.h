#pragma once

#include "forms/win_control.h"

namespace forms {

class TMainMenu;

enum TBorderStyle
{
    bsNone,
    bsSingle,
    bsSizeable,
    bsDialog
};
enum TPosition
{
    poDefault,
    poOwnerFormCenter,
    poDesktopCenter
};
enum TCloseAction
{
    caNone,
    caHide,
    caFree
};
enum TModalResult
{
    mrNone = 0,
    mrOk = 1,
    mrCancel = 2
};

struct TFormStyle
{
    /// With `bsNone` a host may take the window into its own, and move and size it there.
    TBorderStyle BorderStyle = bsSizeable;
    /// Where the form is put when it first shows.
    TPosition Position = poDefault;
};

/// A top-level window, hidden at first. Its keyboard (shortcuts, accelerators, Tab, Enter, Escape, key
/// preview) needs nothing of the message loop. The window exists from construction on; messages
/// posted to it arrive in `WndProc`.
class TForm : public TWinControl
{
public:
    /// A form with an owner stays above it and has no minimise or maximise box. The owner may go first.
    explicit TForm(TForm* owner = nullptr, TFormStyle style = {});

    TNotifyEvent OnShow;
    /// The action starts as `caHide`.
    TEvent<TCloseAction&> OnClose;
    TNotifyEvent OnMinimize;

    /// Set it before adding anchored controls.
    void SetClientSize(int width, int height);

    /// Creates the menu bar on first use; the client area keeps its size.
    TMainMenu& GetMenu();

    /// Whether `OnKeyDown` and `OnKeyPress` see the keys of every control first.
    bool GetKeyPreview() const { return keyPreview_; }
    void SetKeyPreview(bool preview) { keyPreview_ = preview; }

    /// Takes the icon with this number from the module's resources, for the caption and the task bar.
    void SetIcon(WORD resource);
    /// The small one; null when the form has none.
    HICON GetIcon() const { return smallIcon_.Get(); }

    bool GetTopmost() const { return topmost_; }
    void SetTopmost(bool topmost);

    /// The control that has the focus, or gets it when the form does.
    TWinControl* GetActiveControl() const { return activeControl_.Get(); }

    /// Shows and activates the form; inside a host's window it only shows.
    void Show();
    /// Shows the form, no longer minimised, and brings it to the foreground.
    void Restore();

    /// Runs `OnClose` and does what it asks. A modal form ends with `mrCancel` instead.
    void Close();

    /// Hides the form and calls `Free` later, from the message loop, once no dialog or message box
    /// that it owns is open. A modal form that it owns is cancelled.
    void Release();

    /// Runs the form with its owner's window disabled until a modal result is set. It also ends, with
    /// `mrCancel`, when the owner is released or destroyed or WM_QUIT arrives, which is posted again.
    /// The caller may be gone by then: see `Watch`.
    TModalResult ShowModal();
    TModalResult GetModalResult() const { return modalResult_; }
    void SetModalResult(TModalResult result) { modalResult_ = result; }

    TForm* GetForm() override { return this; }

protected:
    void WndProc(TMessage& message) override;
    void CreateParams(TCreateParams& params) override;

private:
    friend class ModalScope;
    friend class TWinControl;

    bool IsEmbedded();
    void PlaceAtFirstShow();
    void PrepareToShow();
    void ApplyConstraints(MINMAXINFO& limits) const;
    bool ModalLoopEnded(bool hadOwner) const;

    // form_keys.cpp
    bool HandleShortcut(HWND target, WORD key, TShiftState shift);
    void HandleDialogKey(WORD key, TShiftState shift);
    TWinControl* NextTabStop(bool forward) const;

    Watch<TForm> owner_;
    TFormStyle style_;
    TMainMenu* menu_ = nullptr;
    Icon smallIcon_;
    Icon largeIcon_;
    Watch<TWinControl> activeControl_;
    TModalResult modalResult_ = mrNone;
    int openDialogs_ = 0;
    bool keyPreview_ = false;
    bool topmost_ = false;
    bool placed_ = false;
    bool modal_ = false;
    bool released_ = false;
};

/// Held while a dialog runs its own message loop on behalf of a form: the form's `Release` waits for it.
class ModalScope
{
public:
    explicit ModalScope(TForm* owner);
    ModalScope(const ModalScope&) = delete;
    ModalScope& operator=(const ModalScope&) = delete;
    ~ModalScope();

    /// The top-level window that should own the dialog: the host's, for a form inside it. Null without a
    /// form.
    HWND GetOwnerWindow() const { return ownerWindow_; }

private:
    Watch<TForm> owner_;
    HWND ownerWindow_ = nullptr;
};

} // namespace forms
