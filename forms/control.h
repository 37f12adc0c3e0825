#pragma once

#include "forms/canvas.h"
#include "forms/component.h"
#include "forms/messages.h"

#include <optional>
#include <string>
#include <string_view>

namespace forms {

class TForm;
class TPopupMenu;
class TWinControl;

/// Aligned controls take their strips in the order top, bottom, left, right, client; those with the
/// same alignment in the order in which they were added.
enum TAlign
{
    alNone,
    alTop,
    alBottom,
    alLeft,
    alRight,
    alClient
};

/// The parent's edges to which a control keeps its distance: `akLeft | akRight | akTop`.
enum TAnchors : unsigned
{
    akLeft = 1,
    akTop = 2,
    akRight = 4,
    akBottom = 8,
    akAll = 15
};

constexpr TAnchors operator|(TAnchors a, TAnchors b)
{
    return static_cast<TAnchors>(+a | +b);
}

enum TCursor
{
    crDefault,
    crHandPoint,
    crSizeWE,
    crVSplit
};
enum TBiDiMode
{
    bdLeftToRight,
    bdRightToLeft
};

/// Limits of a control's size; 0 sets none.
struct TSizeConstraints
{
    int MinWidth = 0;
    int MinHeight = 0;
    int MaxWidth = 0;
    int MaxHeight = 0;
};

struct TControlStyle
{
    bool CaptureMouse = true; ///< Holds the mouse from a left press to its release.
    bool ClickEvents = true;  ///< Calls `Click` and `DblClick` by itself.
};

using TMouseEvent = TEvent<TMouseButton, TShiftState, int, int>;
using TMouseMoveEvent = TEvent<TShiftState, int, int>;

/// Whether `key` is the character that the caption marks with '&', in either case.
bool IsAccelerator(char key, std::string_view caption);

/// Anything with a place on a window. Colour, font, hint showing and reading order follow the parent
/// until they are set. A setter does nothing when the value is the same.
class TControl : public TComponent
{
public:
    ~TControl() override;

    TNotifyEvent OnClick;
    TNotifyEvent OnDblClick;
    TMouseEvent OnMouseDown;
    TMouseEvent OnMouseUp;
    TMouseMoveEvent OnMouseMove;
    TNotifyEvent OnResize;

    /// The parent shows the control; it owns it only when the control came through `Add`.
    TWinControl* GetParent() const { return parent_; }
    virtual void SetParent(TWinControl* parent);

    /// The form that this control is on, or is; null when there is none.
    virtual TForm* GetForm();

    /// Every change of place or size goes through this one, those made by alignment too.
    virtual void SetBounds(int left, int top, int width, int height);
    void Place(const TBounds& bounds) { SetBounds(bounds.Left, bounds.Top, bounds.Width, bounds.Height); }
    void SetSize(int width, int height) { SetBounds(GetLeft(), GetTop(), width, height); }
    void SetLeft(int left) { SetBounds(left, GetTop(), GetWidth(), GetHeight()); }
    void SetTop(int top) { SetBounds(GetLeft(), top, GetWidth(), GetHeight()); }
    void SetWidth(int width) { SetSize(width, GetHeight()); }
    void SetHeight(int height) { SetSize(GetWidth(), height); }

    const TBounds& GetBounds() const { return bounds_; }
    int GetLeft() const { return bounds_.Left; }
    int GetTop() const { return bounds_.Top; }
    int GetWidth() const { return bounds_.Width; }
    int GetHeight() const { return bounds_.Height; }

    /// Starts at (0, 0).
    virtual TRect GetClientRect() const { return {0, 0, GetWidth(), GetHeight()}; }
    int GetClientWidth() const { return GetClientRect().Right; }
    int GetClientHeight() const { return GetClientRect().Bottom; }
    virtual TPoint ClientToScreen(TPoint point) const;

    TAlign GetAlign() const { return align_; }
    void SetAlign(TAlign align);
    TAnchors GetAnchors() const { return anchors_; }
    void SetAnchors(TAnchors anchors);
    const TSizeConstraints& GetConstraints() const { return constraints_; }
    void SetConstraints(const TSizeConstraints& constraints);

    /// Whether the control sizes itself to what it holds. Off at first.
    bool GetAutoSize() const { return autoSize_; }
    void SetAutoSize(bool autoSize);

    bool GetVisible() const { return visible_; }
    void SetVisible(bool visible);
    void Hide() { SetVisible(false); }
    /// Visible, and so is everything that it stands on, up to a top-level window.
    virtual bool IsShowing() const;

    bool GetEnabled() const { return enabled_; }
    virtual void SetEnabled(bool enabled);

    /// Text and caption are one and the same.
    const std::string& GetText() const { return text_; }
    void SetText(std::string_view text);
    const std::string& GetCaption() const { return text_; }
    void SetCaption(std::string_view caption) { SetText(caption); }

    /// A windowed control's colour is also its background brush.
    TColor GetColor() const { return color_; }
    virtual void SetColor(TColor color);
    void SetParentColor(bool follow);
    /// The colour around the control: its parent's, or without a parent its own.
    TColor GetParentBrushColor() const;

    const TFont& GetFont() const { return font_; }
    void SetFont(const TFont& font);
    void SetFontColor(TColor color);
    bool GetParentFont() const { return parentFont_; }
    void SetParentFont(bool follow);

    /// A control without a hint shows its parent's.
    const std::string& GetHint() const { return hint_; }
    void SetHint(std::string_view hint) { hint_ = hint; }
    bool GetShowHint() const;
    void SetShowHint(bool show) { showHint_ = show; }

    /// Takes effect at once when the pointer is over the control. `crDefault` leaves it to the parent.
    TCursor GetCursor() const { return cursor_; }
    void SetCursor(TCursor cursor);

    /// Not owned. Opens on a right click on this control, or on a child that has none.
    TPopupMenu* GetPopupMenu() const { return popupMenu_.Get(); }
    void SetPopupMenu(TPopupMenu* menu);

    TBiDiMode GetBiDiMode() const;
    void SetBiDiMode(TBiDiMode mode);
    /// DT_ flags with left and right swapped and the reading order added, for right-to-left text.
    UINT DrawTextBiDiModeFlags(UINT flags) const;
    UINT DrawTextBiDiModeFlagsReadingOnly() const;

    virtual void Invalidate();
    /// Paints what is invalid now.
    virtual void Update();
    void Repaint();

    /// Hands a message straight to `WndProc`. Mouse positions are the control's own.
    LRESULT Perform(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);

    virtual void Click();

protected:
    TControl() = default;

    /// An override that goes on after the inherited call, here or in any of the operations below,
    /// holds a `Watch` on itself: a handler may have destroyed the control.
    virtual void WndProc(TMessage& message);

    virtual void MouseDown(TMouseButton button, TShiftState shift, int x, int y);
    virtual void MouseMove(TShiftState shift, int x, int y);
    virtual void MouseUp(TMouseButton button, TShiftState shift, int x, int y);
    virtual void DblClick();
    virtual void Resize();

    /// With `AutoSize` on: corrects a proposed size, or answers false to let it stand.
    virtual bool CanAutoSize(int& width, int& height);
    /// Applies `AutoSize` after the contents have changed.
    void AdjustSize();

    /// Moves whatever shows the control from `previous` to the bounds that it has now.
    virtual void BoundsChanged(const TBounds& previous);

    /// Records what the system or the user has already changed, and tells nobody.
    void StoreText(std::string text) { text_ = std::move(text); }
    void StoreVisible(bool visible) { visible_ = visible; }
    void StoreBounds(const TBounds& bounds) { bounds_ = bounds; }

    TControlStyle controlStyle_;

private:
    friend class TWinControl;

    /// This control if it has a window, otherwise its parent.
    TWinControl* GetWindowControl();
    void HandleMouseMessage(const TMessage& message);
    void HandleMouseDown(TMouseButton button, const TMessage& message, bool second);
    void HandleMouseUp(TMouseButton button, const TMessage& message);
    void RememberAnchors();
    TBounds AnchoredBounds(TSize parentSize) const;
    void ApplyColor(TColor color);
    void ApplyFont(const TFont& font);

    TWinControl* parent_ = nullptr;
    TBounds bounds_;
    TAlign align_ = alNone;
    TAnchors anchors_ = akLeft | akTop;
    TSizeConstraints constraints_;

    // Anchoring starts from these each time, so a parent that shrinks to nothing loses no layout.
    TBounds anchorBounds_;
    TSize anchorParentSize_;
    bool placedByParent_ = false;

    bool autoSize_ = false;
    bool visible_ = true;
    bool enabled_ = true;
    bool clicking_ = false;
    std::string text_;
    std::string hint_;
    TColor color_ = clBtnFace;
    TFont font_;
    bool parentColor_ = true;
    bool parentFont_ = true;
    std::optional<bool> showHint_;
    std::optional<TBiDiMode> biDiMode_;
    TCursor cursor_ = crDefault;
    Watch<TPopupMenu> popupMenu_;
};

} // namespace forms
