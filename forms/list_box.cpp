#include "forms/list_box.h"

#include "platform/text.h"

#include <algorithm>

namespace forms {
namespace {

bool SortsBefore(const std::string& a, const std::string& b)
{
    return lstrcmpiA(a.c_str(), b.c_str()) < 0;
}

} // namespace

TCustomListBox::TCustomListBox()
{
    SetSize(121, 97);
    controlStyle_.ClickEvents = false; // The list reports its own.
}

int TCustomListBox::AddItem(std::string_view text)
{
    std::string item(text);
    const auto place = sorted_ ? std::ranges::upper_bound(items_, item, SortsBefore) : items_.end();
    const int index = static_cast<int>(place - items_.begin());
    items_.insert(place, std::move(item));
    if (itemIndex_ >= index)
        ++itemIndex_;
    Send(LB_INSERTSTRING, index, reinterpret_cast<LPARAM>(items_[index].c_str()));
    return index;
}

void TCustomListBox::Clear()
{
    items_.clear();
    itemIndex_ = -1;
    Send(LB_RESETCONTENT);
}

int TCustomListBox::IndexOf(std::string_view text) const
{
    const auto found =
        std::ranges::find_if(items_, [&](const auto& item) { return platform::EqualsNoCase(item, text); });
    return found == items_.end() ? -1 : static_cast<int>(found - items_.begin());
}

void TCustomListBox::SetItemIndex(int index)
{
    // A list without data has more items than we know of.
    const LRESULT count = HandleAllocated() ? Send(LB_GETCOUNT) : StoredCount();
    itemIndex_ = index >= 0 && index < count ? index : -1;
    Send(multiSelect_ ? LB_SETCARETINDEX : LB_SETCURSEL, itemIndex_);
}

bool TCustomListBox::IsSelected(int index) const
{
    return multiSelect_ ? Send(LB_GETSEL, index) > 0 : index == itemIndex_;
}

void TCustomListBox::SetSorted(bool sorted)
{
    if (sorted && !std::ranges::is_sorted(items_, SortsBefore))
    {
        std::ranges::stable_sort(items_, SortsBefore);
        itemIndex_ = -1;
    }
    SetWindowOption(sorted_, sorted);
}

int TCustomListBox::GetItemHeight() const
{
    return HandleAllocated() ? static_cast<int>(Send(LB_GETITEMHEIGHT)) : itemHeight_;
}

void TCustomListBox::CreateParams(TCreateParams& params)
{
    TFramedControl::CreateParams(params);
    params.SystemClass = "LISTBOX";
    params.Style |= LBS_NOTIFY | LBS_HASSTRINGS | (columns_ > 0 ? LBS_MULTICOLUMN | WS_HSCROLL : WS_VSCROLL);
    if (style_ == lbOwnerDrawFixed)
        params.Style |= LBS_OWNERDRAWFIXED;
    if (multiSelect_)
        params.Style |= extendedSelect_ ? LBS_EXTENDEDSEL : LBS_MULTIPLESEL;
    if (tabWidth_ > 0)
        params.Style |= LBS_USETABSTOPS;
    if (!integralHeight_)
        params.Style |= LBS_NOINTEGRALHEIGHT;
}

void TCustomListBox::CreateWnd()
{
    TFramedControl::CreateWnd();
    if (style_ == lbOwnerDrawFixed)
    {
        Fire(OnMeasureItem, itemHeight_);
        Send(LB_SETITEMHEIGHT, 0, itemHeight_);
    }
    if (tabWidth_ > 0)
        Send(LB_SETTABSTOPS, 1, reinterpret_cast<LPARAM>(&tabWidth_));
    for (const std::string& item : items_)
        Send(LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item.c_str()));
    SetItemIndex(itemIndex_);
}

void TCustomListBox::WndProc(TMessage& message)
{
    if (message.Msg == CM_COMMAND)
        return HandleCommand(HIWORD(message.WParam));
    if (message.Msg == CM_DRAWITEM)
        return DrawItem(*reinterpret_cast<const DRAWITEMSTRUCT*>(message.LParam));

    if (message.Msg == WM_SIZE && columns_ > 0)
        Send(LB_SETCOLUMNWIDTH, std::max(GetClientWidth() / columns_, 1));
    TFramedControl::WndProc(message);
}

void TCustomListBox::HandleCommand(WORD notification)
{
    if (notification != LBN_SELCHANGE && notification != LBN_DBLCLK)
        return;
    itemIndex_ = static_cast<int>(Send(LB_GETCURSEL));
    if (notification == LBN_SELCHANGE)
        Click();
    else
        DblClick();
}

void TCustomListBox::DrawItem(const DRAWITEMSTRUCT& item)
{
    const int index = static_cast<int>(item.itemID);
    const bool selected = item.itemState & ODS_SELECTED;
    const TRect rect = TRect::From(item.rcItem);

    TCanvas canvas(item.hDC);
    canvas.Font = GetFont();
    canvas.Brush.Color = selected ? clHighlight : GetColor();
    if (selected)
        canvas.Font.Color = clHighlightText;
    canvas.FillRect(rect);

    if (index >= 0 && OnDrawItem)
        Fire(OnDrawItem, canvas, index, rect, selected);
    else if (index >= 0 && index < std::ssize(items_))
        canvas.DrawText(items_[index], rect.Shrunk(2, 0),
                        SingleLineFlags(taLeftJustify, tlCenter) | DT_NOPREFIX);
    if (item.itemState & ODS_FOCUS)
        canvas.DrawFocusRect(rect);
}

} // namespace forms
