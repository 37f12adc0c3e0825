#pragma once

#include "forms/framed_control.h"

#include <vector>

namespace forms {

enum TScrollStyle
{
    ssVertical = WS_VSCROLL,
    ssBoth = WS_VSCROLL | WS_HSCROLL
};

/// A read-only pane of formatted text, wrapped at its right edge. The text lives in the window, so
/// the pane must be on a form, with its border chosen, before it is filled.
class TRichEdit : public TFramedControl
{
public:
    explicit TRichEdit(TScrollStyle scrollBars = ssVertical);

    /// Appends a line, in the font's colour or another. The view and the user's selection stay.
    void AddLine(std::string_view text) { AddLine(text, GetFont().Color); }
    void AddLine(std::string_view text, TColor color);

    /// A pane that has grown past this many characters loses its oldest lines to `AddLine`.
    void SetCapacity(int characters) { capacity_ = characters; }

    /// Replaces the text with a rich-text file's. False, and the pane unchanged, when it is none or
    /// unreadable.
    bool LoadFromFile(const std::string& path);

    /// The text, a paragraph an element.
    std::vector<std::string> GetLines();
    /// The colour in which an element of `GetLines` begins.
    TColor GetLineColor(int index);

    /// These count lines as they show, after wrapping.
    int GetLineCount();
    int GetFirstVisibleLine();
    void ScrollLines(int count);
    void ScrollToEnd();

    void SetModified(bool modified);

protected:
    void CreateParams(TCreateParams& params) override;
    void CreateWnd() override;
    void WndProc(TMessage& message) override;

private:
    LRESULT Ask(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
    int GetTextLength();
    std::wstring ReadText();
    void DropOldestLines();
    void ApplyColors();

    TScrollStyle scrollBars_;
    int capacity_ = 1 << 18;
};

} // namespace forms
