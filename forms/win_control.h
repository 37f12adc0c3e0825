#pragma once

#include "forms/control.h"

#include <memory>
#include <vector>

namespace forms {

class WindowBinding;

/// How a control's window is to be created.
struct TCreateParams
{
    const char* SystemClass = nullptr; ///< One of Windows' own controls; null for a plain window.
    DWORD Style = WS_CHILD | WS_CLIPSIBLINGS | WS_CLIPCHILDREN;
    DWORD ExStyle = 0;
    UINT ClassStyle = CS_DBLCLKS; ///< Of a plain window.
    HWND WndParent = nullptr;     ///< The parent, or the owner of a top-level window.
};

struct TDockRequest
{
    TControl& Client;
    TRect DockRect;
};

/// A handler swallows the key by setting it to 0.
using TKeyEvent = TEvent<WORD&, TShiftState>;
using TKeyPressEvent = TEvent<char&>;

/// A control with a window of its own, which can hold other controls and take the focus. The window
/// is created when the control first shows or its handle is asked for.
class TWinControl : public TControl
{
public:
    TWinControl();
    ~TWinControl() override;

    TKeyEvent OnKeyDown;
    TKeyPressEvent OnKeyPress;

    /// Creates a control that stands on this one and is owned by it; `args` go to its constructor.
    /// Later controls lie on top of earlier ones and follow them in the tab order.
    ///
    ///     auto& title = panel.Add<TLabel>({8, 8, 120, 14}, "Receiver:");
    template <std::derived_from<TControl> T, class... Args>
    T& Add(const TBounds& bounds, Args&&... args)
    {
        T& control = Own<T>(std::forward<Args>(args)...);
        control.Place(bounds);
        control.SetParent(this);
        return control;
    }

    /// The same for an aligned control. `size` is its height or width, whichever the alignment leaves open.
    template <std::derived_from<TControl> T, class... Args>
    T& AddAligned(TAlign align, int size = 0, Args&&... args)
    {
        T& control = Add<T>({0, 0, size, size}, std::forward<Args>(args)...);
        control.SetAlign(align);
        return control;
    }

    /// The direct children, in the order in which they came. A copy, safe to walk while they change.
    std::vector<Watch<TControl>> GetControls() const;

    /// Hands the message to each direct child until one answers.
    LRESULT Broadcast(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);

    /// Creates the window, and its parents', if need be. Null for a child that is on no window yet.
    /// Throws `std::system_error` when the system refuses the window.
    HWND GetHandle();
    bool HandleAllocated() const { return handle_ != nullptr; }

    bool GetTabStop() const { return tabStop_; }
    void SetTabStop(bool tabStop) { tabStop_ = tabStop; }
    bool CanFocus() const;
    bool Focused() const;
    /// On a form that does not show yet, the control gets the focus when it does.
    void SetFocus();

    /// Whether the window and its windowless children are composed off screen and shown in one step.
    void SetDoubleBuffered(bool doubleBuffered) { doubleBuffered_ = doubleBuffered; }

    /// A margin that aligned children leave free.
    int GetBorderWidth() const { return borderWidth_; }
    void SetBorderWidth(int width);

    /// Places the aligned and the anchored children again.
    void Realign();

    /// Takes `client` as a child, through CM_DOCKCLIENT: at `dockRect`, or with the dock manager on,
    /// over the whole client area.
    void Dock(TControl& client, const TRect& dockRect);
    void SetUseDockManager(bool use) { useDockManager_ = use; }

    void SetParent(TWinControl* parent) override;
    TRect GetClientRect() const override;
    TPoint ClientToScreen(TPoint point) const override;
    bool IsShowing() const override;
    void Invalidate() override;
    void Update() override;

protected:
    void WndProc(TMessage& message) override;
    /// What Windows, or the system control, does with the message.
    void DefaultHandler(TMessage& message);

    /// Creation runs `CreateHandle`, which calls `CreateWnd`, which asks `CreateParams`.
    virtual void CreateHandle();
    virtual void CreateWnd();
    virtual void CreateParams(TCreateParams& params);
    /// For a style that Windows takes only at creation. Text, place and focus are kept.
    void RecreateWnd();

    /// Sends to the window if there is one, and answers 0 if not.
    LRESULT Send(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const;
    /// Whether there is a window and it has the style now: a system control changes some by itself.
    bool HasWindowStyle(DWORD style) const;

    /// Paints the window itself; its windowless children follow. A system control comes here only
    /// while it is double buffered.
    virtual void PaintWindow(HDC dc);

    /// Shrinks the client rectangle to the part that aligned children may fill.
    virtual void AdjustClientRect(TRect& rect);
    bool CanAutoSize(int& width, int& height) override;
    void BoundsChanged(const TBounds& previous) override;

    /// Called after the form's shortcuts and key preview. Setting the key to 0 swallows it.
    virtual void KeyDown(WORD& key, TShiftState shift);
    virtual void KeyPress(char& key);

    /// Whether plain characters are input here, rather than accelerators.
    virtual bool WantsChars() const { return false; }

    /// Makes a control that has no parent a window on the desktop. Its bounds are then the screen's.
    void MakeTopLevel() { topLevel_ = true; }

private:
    friend class TControl;
    friend class WindowBinding;

    // The control tree and layout: win_control.cpp
    void InsertControl(TControl& control);
    void RemoveControl(TControl& control);
    static void PlaceChild(TControl& control, const TBounds& bounds);
    void DockClient(const TDockRequest& request);
    void Reflect(TMessage& message, HWND child, ControlMessage as);
    void HandleControlMessage(TMessage& message);

    // The window: win_control_window.cpp
    void DestroyHandle();
    void ForgetHandles();
    void UpdateShowing();
    void RestoreZOrder();
    void ApplyFontToWindow();
    void ReportSize();
    void ReadWindowRect();
    void HandleWindowPosChanged(TMessage& message);

    // win_control_paint.cpp
    void InvalidateArea(const TBounds& area);
    bool PaintsItself() const;
    void HandlePaint(TMessage& message);
    void PaintAll(HDC dc);
    void HandleEraseBackground(TMessage& message);
    void HandleControlColor(TMessage& message);

    // win_control_mouse.cpp
    void HandleMouse(TMessage& message);
    void HandleCaptureLost(TMessage& message);
    void HandleSetCursor(TMessage& message);
    void HandleContextMenu(TMessage& message);
    TControl& ControlAt(TPoint point);
    TControl& ControlAtScreen(TPoint point);
    void TrackPointer(TControl* under);
    void Capture(TControl* control);
    void RefreshCursor();
    void ShowHintWindow();

    // win_control_keys.cpp
    void HandleSetFocus(TMessage& message);
    void SurrenderFocus();
    void HandleKeyDown(TMessage& message);
    void HandleChar(TMessage& message);

    std::vector<TControl*> controls_;
    HWND handle_ = nullptr;
    std::unique_ptr<WindowBinding> binding_;
    TSize frame_; // What the non-client area takes of the bounds.
    GdiObject<HFONT> fontHandle_;
    GdiObject<HBRUSH> brushHandle_;

    Watch<TControl> hovered_;
    Watch<TControl> captured_;
    std::unique_ptr<TWinControl> hintWindow_;

    int borderWidth_ = 0;
    bool topLevel_ = false;
    bool tabStop_ = false;
    bool doubleBuffered_ = false;
    bool useDockManager_ = false;
    bool aligning_ = false;
};

/// A windowed control that paints itself on a canvas.
class TCustomControl : public TWinControl
{
public:
    /// The client area, inside `Paint` and outside.
    TCanvas& GetCanvas() { return canvas_; }

protected:
    TCustomControl();

    /// The canvas keeps the tools that it was left with; set those that matter.
    virtual void Paint() = 0;

    void PaintWindow(HDC dc) override;

private:
    DeviceContext AcquireDc();

    HDC paintDc_ = nullptr;
    TCanvas canvas_;
};

} // namespace forms
