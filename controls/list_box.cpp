#include "controls/list_box.h"

#include "forms/palette.h"

using namespace forms;

namespace controls {
namespace {

constexpr UINT LongestFileName = 1023;

void FinishDrop(HDROP drop)
{
    DragFinish(drop);
}

std::vector<std::string> FilesLastFirst(HDROP drop)
{
    constexpr UINT CountQuery = 0xFFFFFFFF;
    std::vector<std::string> files;
    for (UINT left = DragQueryFileA(drop, CountQuery, nullptr, 0); left > 0; --left)
    {
        char name[LongestFileName + 1] = "";
        DragQueryFileA(drop, left - 1, name, sizeof name);
        files.emplace_back(name);
    }
    return files;
}

} // namespace

TstListBox::TstListBox()
{
    SetStyle(lbOwnerDrawFixed); // Windows keeps a list without data in no other style.
}

void TstListBox::SetCount(int count)
{
    count_ = count;
    ApplyCount(GetItemIndex());
}

void TstListBox::ApplyCount(int selection)
{
    Send(LB_SETCOUNT, std::max(count_, 0));
    SetItemIndex(selection);
}

void TstListBox::SetAcceptFiles(bool accept)
{
    if (HandleAllocated())
        DragAcceptFiles(GetHandle(), accept);
    acceptFiles_ = accept;
}

void TstListBox::CreateParams(TCreateParams& params)
{
    WithShadedFrame::CreateParams(params);
    params.Style = (params.Style & ~LBS_HASSTRINGS) | LBS_NODATA;
    if (acceptFiles_)
        params.ExStyle |= WS_EX_ACCEPTFILES;
}

void TstListBox::CreateWnd()
{
    const int selection = GetItemIndex();
    WithShadedFrame::CreateWnd();
    if (count_ > 0)
        ApplyCount(selection);
}

void TstListBox::WndProc(TMessage& message)
{
    if (message.Msg == WM_DROPFILES)
        DropFiles(reinterpret_cast<HDROP>(message.WParam));
    else
        WithShadedFrame::WndProc(message);
}

int TstListBox::ScrollBarWidth() const
{
    return HasWindowStyle(WS_VSCROLL) ? GetSystemMetrics(SM_CXVSCROLL) : 0;
}

void TstListBox::DropFiles(HDROP handle)
{
    const platform::Owned<HDROP, FinishDrop> drop(handle);
    POINT point{};
    if (!DragQueryPoint(drop.Get(), &point))
        return;

    std::vector<std::string> files = FilesLastFirst(drop.Get());
    Fire(OnApiDropFiles, TPoint{point.x, point.y}, files);
}

void RegisterListBox(TPalette& palette)
{
    palette.Register<TstListBox>(StPage, "TstListBox");
}

} // namespace controls
