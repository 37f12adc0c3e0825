#pragma once

#include "forms/geometry.h"

#include <windows.h>

namespace forms {

/// A window message or a control message, with its answer.
struct TMessage
{
    UINT Msg = 0;
    WPARAM WParam = 0;
    LPARAM LParam = 0;
    LRESULT Result = 0;

    /// The point that a mouse message carries.
    TPoint Position() const;
};

/// What controls tell each other through `Perform`. The numbers lie above those of window messages,
/// so none can arrive from outside.
enum ControlMessage : UINT
{
    CM_VISIBLECHANGED = 0x10000,
    CM_ENABLEDCHANGED,
    CM_COLORCHANGED,
    CM_FONTCHANGED,
    CM_TEXTCHANGED,
    CM_CTL3DCHANGED,
    CM_PARENTCOLORCHANGED, ///< Also when the control gets a parent.
    CM_PARENTFONTCHANGED,  ///< Likewise.
    CM_MOUSEENTER,         ///< For a window, its windowless children count as inside.
    CM_MOUSELEAVE,
    CM_DIALOGKEY,     ///< WParam: Enter, Escape or (with Ctrl) Tab. Offered round until one answers 1.
    CM_DIALOGCHAR,    ///< WParam: an accelerator character. Offered likewise.
    CM_BUTTONPRESSED, ///< WParam: a group index. LParam: the button.
    CM_DOCKCLIENT,    ///< LParam: a `TDockRequest`.
    CM_COMMAND,       ///< The control's own WM_COMMAND, handed back by its parent.
    CM_NOTIFY,        ///< Its WM_NOTIFY.
    CM_DRAWITEM,      ///< Its WM_DRAWITEM.
    CM_CTLCOLOR,      ///< Its WM_CTLCOLOREDIT and the like.
};

/// The modifier keys and mouse buttons that are held.
struct TShiftState
{
    bool Shift = false;
    bool Alt = false;
    bool Ctrl = false;
    bool Left = false;
    bool Right = false;
    bool Middle = false;
    bool Double = false; ///< The press is the second of a double click.

    static TShiftState OfKeyboard();
    static TShiftState OfMouseMessage(WPARAM keys);

    bool operator==(const TShiftState&) const = default;
};

enum TMouseButton
{
    mbLeft,
    mbRight,
    mbMiddle
};

} // namespace forms
