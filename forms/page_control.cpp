/*
 * Shows one of several child pages at a time and keeps the system's tab control in step with them.
 * The child controls are the real list of pages; the tabs are rebuilt from it by UpdateTabs
 * whenever a caption, a tab's visibility, the font or the window changes. A user's choice passes
 * through ChooseTab, which switches the page and fires, whereas code calls SetActivePage, which
 * only switches. Tab indices count the visible tabs and page indices all pages, so the two differ
 * once a tab is hidden.
 */
#include "forms/page_control.h"

#include <commctrl.h>

#include <algorithm>

namespace forms {
namespace {

constexpr int NarrowestTab = 32;
constexpr int HorizontalTabPadding = 6;
constexpr int VerticalTabPadding = 3;

int IndexOf(const std::vector<TTabSheet*>& pages, const TTabSheet* page)
{
    const auto found = std::ranges::find(pages, page);
    return found == pages.end() ? -1 : static_cast<int>(found - pages.begin());
}

TTabSheet* PageAt(const std::vector<TTabSheet*>& pages, int index)
{
    return index >= 0 && index < std::ssize(pages) ? pages[index] : nullptr;
}

} // namespace

TTabSheet::TTabSheet(std::string_view caption)
{
    StoreText(std::string(caption));
    // A page starts hidden and is shown by SetActivePage, so that adding pages does not cover the
    // active one.
    StoreVisible(false);
    SetDoubleBuffered(true);
}

void TTabSheet::SetTabVisible(bool visible)
{
    if (std::exchange(tabVisible_, visible) != visible)
        TellPageControl();
}

void TTabSheet::WndProc(TMessage& message)
{
    if (message.Msg == CM_TEXTCHANGED)
        TellPageControl();
    TWinControl::WndProc(message);
}

void TTabSheet::TellPageControl()
{
    if (auto* pages = dynamic_cast<TPageControl*>(GetParent()))
        pages->UpdateTabs();
}

TPageControl::TPageControl()
{
    const INITCOMMONCONTROLSEX tabs{sizeof tabs, ICC_TAB_CLASSES};
    InitCommonControlsEx(&tabs);
    SetSize(289, 193);
    SetTabStop(true);
    SetDoubleBuffered(true);
}

TTabSheet& TPageControl::AddPage(std::string_view caption)
{
    auto& page = AddAligned<TTabSheet>(alClient, 0, caption);
    // The tab has to exist before SetActivePage can select it.
    UpdateTabs();
    if (!activePage_)
        SetActivePage(&page);
    return page;
}

std::vector<TTabSheet*> TPageControl::GetPages() const
{
    std::vector<TTabSheet*> pages;
    for (const auto& control : GetControls())
        if (auto* page = dynamic_cast<TTabSheet*>(control.Get()))
            pages.push_back(page);
    return pages;
}

std::vector<TTabSheet*> TPageControl::GetTabs() const
{
    std::vector<TTabSheet*> tabs = GetPages();
    std::erase_if(tabs, [](const TTabSheet* page) { return !page->GetTabVisible(); });
    return tabs;
}

void TPageControl::SetActivePage(TTabSheet* page)
{
    // Watched, because handlers that run while the new page is being shown may destroy the old
    // one.
    const Watch previous = std::exchange(activePage_, page);
    if (previous.Get() == page)
        return;

    // A page without a visible tab gives -1, which leaves no tab selected. The message sends no
    // TCN_SELCHANGE back, so OnChange stays quiet.
    Send(TCM_SETCURSEL, IndexOf(GetTabs(), page));
    Invalidate();
    // The new page is shown before the old one is hidden, so the bare control does not appear
    // between them.
    if (page)
        page->SetVisible(true);
    if (previous)
        previous->Hide();
}

int TPageControl::GetActivePageIndex() const
{
    return IndexOf(GetPages(), activePage_.Get());
}

void TPageControl::SetActivePageIndex(int index)
{
    SetActivePage(PageAt(GetPages(), index));
}

TRect TPageControl::GetTabRect(const TTabSheet& page)
{
    RECT rect{};
    if (const int index = IndexOf(GetTabs(), &page); index >= 0 && GetHandle())
        Send(TCM_GETITEMRECT, index, reinterpret_cast<LPARAM>(&rect));
    return TRect::From(rect);
}

void TPageControl::SetTabPosition(TTabPosition position)
{
    if (std::exchange(tabPosition_, position) != position)
        RecreateWnd();
}

void TPageControl::SetMultiLine(bool multiLine)
{
    if (std::exchange(multiLine_, multiLine) != multiLine)
        RecreateWnd();
}

void TPageControl::CreateParams(TCreateParams& params)
{
    // Indexed by TTabPosition, so the order must match the enum. Vertical tabs work only together
    // with TCS_MULTILINE.
    constexpr DWORD sides[] = {0, TCS_BOTTOM, TCS_VERTICAL | TCS_MULTILINE,
                               TCS_VERTICAL | TCS_MULTILINE | TCS_RIGHT};
    TWinControl::CreateParams(params);
    params.SystemClass = WC_TABCONTROLA;
    params.Style |=
        sides[tabPosition_] | (multiLine_ ? TCS_MULTILINE : 0) | (OnDrawTab ? TCS_OWNERDRAWFIXED : 0);
}

void TPageControl::CreateWnd()
{
    TWinControl::CreateWnd();
    // A new window has no tabs, and this also refills one that RecreateWnd has made.
    UpdateTabs();
}

void TPageControl::UpdateTabs()
{
    if (!HandleAllocated())
        return;

    Send(TCM_DELETEALLITEMS);
    Send(TCM_SETMINTABWIDTH, 0, NarrowestTab);
    Send(TCM_SETPADDING, 0, MAKELPARAM(HorizontalTabPadding, VerticalTabPadding));
    const std::vector<TTabSheet*> tabs = GetTabs();
    for (size_t i = 0; i < tabs.size(); ++i)
    {
        // A copy, because pszText wants a writable pointer. It has to live until the insertion
        // below.
        std::string caption = tabs[i]->GetCaption();
        const TCITEMA item{.mask = TCIF_TEXT, .pszText = caption.data()};
        Send(TCM_INSERTITEMA, i, reinterpret_cast<LPARAM>(&item));
    }
    // Deleting the tabs lost the selection, so it is set again from activePage_.
    Send(TCM_SETCURSEL, IndexOf(tabs, activePage_.Get()));
    Invalidate();
    // Other tabs may need more or fewer rows, which changes the area that AdjustClientRect leaves
    // for the pages.
    Realign();
}

void TPageControl::AdjustClientRect(TRect& rect)
{
    RECT display = rect.ToNative();
    if (GetHandle())
        Send(TCM_ADJUSTRECT, FALSE, reinterpret_cast<LPARAM>(&display));
    rect = TRect::From(display);
}

void TPageControl::ChooseTab(int index)
{
    // Showing and hiding pages can run handlers that destroy this control.
    const Watch self(this);
    SetActivePage(PageAt(GetTabs(), index));
    if (self)
        Change();
}

bool TPageControl::TurnPage(bool forward)
{
    const std::vector<TTabSheet*> tabs = GetTabs();
    const int count = static_cast<int>(tabs.size());
    // False leaves the key unanswered, so that it is offered to other controls.
    if (count < 2 || !CanFocus())
        return false;
    // Wraps round at both ends. With three tabs, forward from 2 gives 3 % 3 = 0, and back from 0
    // gives (0 + 2) % 3 = 2. Adding count - 1 instead of subtracting 1 keeps the sum from going
    // negative there.
    ChooseTab((IndexOf(tabs, activePage_.Get()) + (forward ? 1 : count - 1)) % count);
    return true;
}

void TPageControl::Change()
{
    Fire(OnChange);
}

void TPageControl::DrawTab(int tabIndex, const TRect& rect, bool active)
{
    Fire(OnDrawTab, tabIndex, rect, active);
}

void TPageControl::WndProc(TMessage& message)
{
    if (message.Msg == CM_NOTIFY &&
        reinterpret_cast<const NMHDR*>(message.LParam)->code == UINT(TCN_SELCHANGE))
    {
        // The system has already moved its selection when this notification comes, so the new tab
        // can be asked for.
        ChooseTab(static_cast<int>(Send(TCM_GETCURSEL)));
    }
    else if (message.Msg == CM_DRAWITEM)
    {
        const auto& tab = *reinterpret_cast<const DRAWITEMSTRUCT*>(message.LParam);
        DrawTab(static_cast<int>(tab.itemID), TRect::From(tab.rcItem), tab.itemState & ODS_SELECTED);
    }
    else if (message.Msg == CM_DIALOGKEY && message.WParam == VK_TAB)
    {
        message.Result = TurnPage(!TShiftState::OfKeyboard().Shift);
    }
    else
    {
        const Watch self(this);
        TWinControl::WndProc(message);
        if (self && message.Msg == CM_FONTCHANGED)
            UpdateTabs();
    }
}

} // namespace forms
