#pragma once

#include "forms/win_control.h"

namespace forms {

enum TTabPosition
{
    tpTop,
    tpBottom,
    tpLeft,
    tpRight
};

/// One page. Its caption is its tab's; disabling it leaves the tab selectable.
class TTabSheet : public TWinControl
{
public:
    explicit TTabSheet(std::string_view caption);

    bool GetTabVisible() const { return tabVisible_; }
    void SetTabVisible(bool visible);

protected:
    void WndProc(TMessage& message) override;

private:
    void TellPageControl();

    bool tabVisible_ = true;
};

/// Windows' tab control with a page behind each tab. Ctrl+Tab turns the pages.
class TPageControl : public TWinControl
{
public:
    TPageControl();

    /// After the user has chosen another page.
    TNotifyEvent OnChange;
    /// When set before the window exists, paints each tab: its index, its rectangle, whether it is active.
    TEvent<int, TRect, bool> OnDrawTab;

    /// Appends a page, which has its size at once if the control is on a form. The first becomes active.
    TTabSheet& AddPage(std::string_view caption);
    std::vector<TTabSheet*> GetPages() const;

    /// The setters fire nothing. Null and -1 stand for no page.
    TTabSheet* GetActivePage() const { return activePage_.Get(); }
    void SetActivePage(TTabSheet* page);
    int GetActivePageIndex() const;
    void SetActivePageIndex(int index);

    /// Where a page's tab is; empty when it has none.
    TRect GetTabRect(const TTabSheet& page);

    TTabPosition GetTabPosition() const { return tabPosition_; }
    void SetTabPosition(TTabPosition position);
    /// Whether tabs that do not fit go into further rows.
    void SetMultiLine(bool multiLine);

protected:
    virtual void Change();
    virtual void DrawTab(int tabIndex, const TRect& rect, bool active);

    void CreateParams(TCreateParams& params) override;
    void CreateWnd() override;
    void AdjustClientRect(TRect& rect) override;
    void WndProc(TMessage& message) override;

private:
    friend class TTabSheet;

    std::vector<TTabSheet*> GetTabs() const;
    void UpdateTabs();
    void ChooseTab(int index);
    bool TurnPage(bool forward);

    Watch<TTabSheet> activePage_;
    TTabPosition tabPosition_ = tpTop;
    bool multiLine_ = false;
};

} // namespace forms
