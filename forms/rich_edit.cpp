/*
 * Wraps the system's rich edit control as a read-only pane for coloured lines or a rich text file.
 * AddLine first trims old text if there is too much, then writes through the control's selection,
 * which BorrowedSelection saves and restores, while PaintPause hides the steps in between. Text
 * positions are UTF-16 characters with one '\r' for a line break, so an index into ReadText's
 * result can be used directly as a selection position.
 */
#include "forms/rich_edit.h"

#include "platform/file.h"

#include <richedit.h>

#include <algorithm>

namespace forms {
namespace {

constexpr int LongestText = 64 << 20;
constexpr UINT Utf16CodePage = 1200;
constexpr std::string_view RichTextSignature = "{\\rtf";

template <class T>
LPARAM Address(T& value)
{
    return reinterpret_cast<LPARAM>(&value);
}

CHARFORMATA ColorFormat(TColor color)
{
    return {.cbSize = sizeof(CHARFORMATA), .dwMask = CFM_COLOR, .crTextColor = ColorToRgb(color)};
}

/// Holds back the drawing that follows each step of a change, and has the pane painted once afterwards.
class PaintPause
{
public:
    // Ending the pause would show a hidden window.
    explicit PaintPause(HWND pane) : pane_(IsWindowVisible(pane) ? pane : nullptr)
    {
        if (pane_)
            SendMessageA(pane_, WM_SETREDRAW, FALSE, 0);
    }
    PaintPause(const PaintPause&) = delete;
    PaintPause& operator=(const PaintPause&) = delete;

    ~PaintPause()
    {
        if (!pane_)
            return;
        SendMessageA(pane_, WM_SETREDRAW, TRUE, 0);
        // Drawing that was held back is lost, so the whole pane is invalidated, with its frame for
        // the scroll bars.
        RedrawWindow(pane_, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME);
    }

private:
    HWND pane_;
};

/// Lets the selection be used for editing, unseen, and then puts it back.
class BorrowedSelection
{
public:
    explicit BorrowedSelection(HWND pane) : pane_(pane)
    {
        SendMessageA(pane_, EM_EXGETSEL, 0, Address(saved_));
        SendMessageA(pane_, EM_HIDESELECTION, TRUE, 0);
    }
    BorrowedSelection(const BorrowedSelection&) = delete;
    BorrowedSelection& operator=(const BorrowedSelection&) = delete;

    ~BorrowedSelection()
    {
        Select(saved_.cpMin, saved_.cpMax);
        SendMessageA(pane_, EM_HIDESELECTION, FALSE, 0);
    }

    void Select(LONG from, LONG to) const
    {
        CHARRANGE range{from, to};
        SendMessageA(pane_, EM_EXSETSEL, 0, Address(range));
    }

    void Replace(const std::string& text) const
    {
        // FALSE keeps the replacement out of the undo list.
        SendMessageA(pane_, EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>(text.c_str()));
    }

    void DeleteFirst(LONG characters)
    {
        Select(0, characters);
        Replace({});
        // The saved selection moves with its text. After 12 characters are deleted, 10 to 15
        // becomes 0 to 3: the part that is gone is cut off at the start.
        saved_ = {std::max(saved_.cpMin - characters, 0L), std::max(saved_.cpMax - characters, 0L)};
    }

private:
    HWND pane_;
    CHARRANGE saved_{};
};

DWORD CALLBACK ReadStream(DWORD_PTR cookie, LPBYTE target, LONG size, LONG* read)
{
    // The cookie is the caller's view of what is still unread. It shrinks with each call, and once
    // it is empty 0 bytes are reported, which ends the stream.
    auto& rest = *reinterpret_cast<std::string_view*>(cookie);
    *read = static_cast<LONG>(rest.copy(reinterpret_cast<char*>(target), size));
    rest.remove_prefix(*read);
    return 0;
}

} // namespace

TRichEdit::TRichEdit(TScrollStyle scrollBars) : scrollBars_(scrollBars)
{
    SetSize(185, 89);
}

void TRichEdit::CreateParams(TCreateParams& params)
{
    // Never freed: the library's code may be on the stack when a handler destroys the last pane.
    LoadLibraryA("riched20.dll");
    TFramedControl::CreateParams(params);
    // This class is registered by the library loaded above, so the load must come before the
    // window is created.
    params.SystemClass = RICHEDIT_CLASSA;
    params.Style |= ES_MULTILINE | ES_READONLY | scrollBars_;
    // The window is created enabled and disabled in CreateWnd, where the resulting WM_ENABLE is
    // held back by WndProc. With the style set from the start, the pane would know that it is
    // disabled.
    params.Style &= ~WS_DISABLED;
}

void TRichEdit::CreateWnd()
{
    TFramedControl::CreateWnd();
    EnableWindow(GetHandle(), GetEnabled());
    // The control's own default limit is far lower.
    Send(EM_EXLIMITTEXT, 0, LongestText);
    Send(EM_SETTARGETDEVICE, 0, 0); // Wraps at the window's edge.
    // The colours belong to the window, so a recreated one needs them again.
    ApplyColors();
}

void TRichEdit::ApplyColors()
{
    CHARFORMATA format = ColorFormat(GetFont().Color);
    Send(EM_SETCHARFORMAT, SCF_DEFAULT, Address(format));
    Send(EM_SETBKGNDCOLOR, FALSE, ColorToRgb(GetColor()));
}

void TRichEdit::WndProc(TMessage& message)
{
    // Told that it is disabled, the pane would turn grey whatever its colour.
    if (message.Msg == WM_ENABLE)
        return;

    // A handler run by the base class may destroy this pane.
    const Watch self(this);
    TFramedControl::WndProc(message);
    if (self && (message.Msg == CM_COLORCHANGED || message.Msg == CM_FONTCHANGED))
        ApplyColors();
}

LRESULT TRichEdit::Ask(UINT message, WPARAM wParam, LPARAM lParam)
{
    // Called for its effect, not its result, before Send relies on the window.
    GetHandle();
    return Send(message, wParam, lParam);
}

int TRichEdit::GetTextLength()
{
    // Without GTL_USECRLF a line break counts as one character, which matches what ReadText
    // receives.
    GETTEXTLENGTHEX characters{GTL_NUMCHARS | GTL_PRECISE, Utf16CodePage};
    return static_cast<int>(Ask(EM_GETTEXTLENGTHEX, Address(characters)));
}

std::wstring TRichEdit::ReadText()
{
    std::wstring text(GetTextLength(), L'\0');
    // The size is in bytes and includes the terminating null, for which the string has room behind
    // its last character.
    GETTEXTEX request{static_cast<DWORD>((text.size() + 1) * sizeof(wchar_t)), GT_DEFAULT, Utf16CodePage};
    Ask(EM_GETTEXTEX, Address(request), Address(*text.data()));
    return text;
}

void TRichEdit::AddLine(std::string_view text, TColor color)
{
    const PaintPause pause(GetHandle());
    // Checked before the new line goes in, so the text may exceed the capacity by that line until
    // the next call.
    if (GetTextLength() > capacity_)
        DropOldestLines();

    // Read after the trimming, which shifts both the end and the visible lines.
    const int end = GetTextLength();
    const int top = GetFirstVisibleLine();
    {
        const BorrowedSelection selection(GetHandle());
        CHARFORMATA format = ColorFormat(color);
        // An empty selection at the end makes the colour apply to the text inserted next and
        // leaves earlier lines alone.
        selection.Select(end, end);
        Send(EM_SETCHARFORMAT, SCF_SELECTION, Address(format));
        // The break goes in front of the line, so the pane does not end in an empty one. The first
        // line gets none.
        selection.Replace((end > 0 ? "\r" : "") + std::string(text));
    }
    ScrollLines(top - GetFirstVisibleLine());
}

void TRichEdit::DropOldestLines()
{
    // A quarter at a time, so that it happens seldom.
    const std::wstring text = ReadText();
    // With a capacity of 1000 and 1100 characters, the search starts at 1100 - 750 = 350. A break
    // at 360 means that 361 characters go and 739 stay, beginning with a whole line. If no break
    // follows, everything goes. The text must be longer than three quarters of the capacity, or
    // the subtraction would wrap; AddLine's check sees to that.
    const size_t lineEnd = text.find(L'\r', text.size() - static_cast<size_t>(capacity_) * 3 / 4);
    const size_t count = lineEnd == text.npos ? text.size() : lineEnd + 1;
    BorrowedSelection(GetHandle()).DeleteFirst(static_cast<LONG>(count));
}

bool TRichEdit::LoadFromFile(const std::string& path)
{
    const platform::File file = platform::File::OpenToRead(path);
    const std::optional<uint64_t> size = file ? file.Size() : std::nullopt;
    if (!size || *size > LongestText)
        return false;

    platform::Bytes bytes(static_cast<size_t>(*size));
    std::string_view rest = platform::AsText(bytes);
    // Tested before streaming, so a file of another kind leaves the pane's text as it was.
    if (!file.Read(0, bytes) || !rest.starts_with(RichTextSignature))
        return false;

    EDITSTREAM stream{reinterpret_cast<DWORD_PTR>(&rest), 0, ReadStream};
    // The result is the number of characters read, so a document without text counts as a failure
    // too.
    return Ask(EM_STREAMIN, SF_RTF, Address(stream)) > 0 && stream.dwError == 0;
}

std::vector<std::string> TRichEdit::GetLines()
{
    std::string text(Ask(WM_GETTEXTLENGTH), '\0');
    // Cut to what was really copied, since the length announced before may be larger.
    text.resize(Ask(WM_GETTEXT, text.size() + 1, Address(*text.data())));
    // Breaks arrive here as "\r\n"; removing '\n' leaves '\r' as the one separator.
    std::erase(text, '\n');

    std::vector<std::string> lines;
    // "ab\rcd" gives "ab" from 0 and "cd" from 3. When no '\r' is left, the count is huge and
    // substr stops at the end. A break at the very end adds no empty line.
    for (size_t start = 0; start < text.size(); start += lines.back().size() + 1)
        lines.push_back(text.substr(start, text.find('\r', start) - start));
    return lines;
}

TColor TRichEdit::GetLineColor(int index)
{
    const std::wstring text = ReadText();
    LONG start = 0;
    // Lines are counted by their breaks here, whereas GetLineCount also counts the rows that
    // wrapping makes.
    for (int line = 0; line < index; ++line)
        start = static_cast<LONG>(text.find(L'\r', start) + 1);

    CHARFORMATA format{.cbSize = sizeof format};
    const BorrowedSelection selection(GetHandle());
    // The first character stands for the line, because AddLine gives a line a single colour.
    selection.Select(start, start + 1);
    Send(EM_GETCHARFORMAT, SCF_SELECTION, Address(format));
    return format.crTextColor;
}

int TRichEdit::GetLineCount()
{
    return static_cast<int>(Ask(EM_GETLINECOUNT));
}

int TRichEdit::GetFirstVisibleLine()
{
    return static_cast<int>(Ask(EM_GETFIRSTVISIBLELINE));
}

void TRichEdit::ScrollLines(int count)
{
    if (count == 0)
        return;
    const PaintPause pause(GetHandle());
    Send(EM_LINESCROLL, 0, count);
}

void TRichEdit::ScrollToEnd()
{
    Ask(WM_VSCROLL, SB_BOTTOM);
}

void TRichEdit::SetModified(bool modified)
{
    Ask(EM_SETMODIFY, modified);
}

} // namespace forms
