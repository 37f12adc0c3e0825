#pragma once

#include "forms/framed_control.h"

#include <vector>

namespace forms {

enum TListBoxStyle
{
    lbStandard,
    lbOwnerDrawFixed
};

/// Windows' list box. `OnClick` reports that the user has changed the selection, by mouse or key.
class TCustomListBox : public TFramedControl
{
public:
    TCustomListBox();

    /// Paints one item of an owner-drawn list: its index, its rectangle, and whether it is selected.
    /// The canvas has the colours that suit.
    TEvent<TCanvas&, int, TRect, bool> OnDrawItem;
    /// May change the height of an owner-drawn list's items when the window is created.
    TEvent<int&> OnMeasureItem;

    const std::vector<std::string>& GetItems() const { return items_; }
    /// Returns the place that the item got.
    int AddItem(std::string_view text);
    void Clear();
    /// Letter case is ignored; -1 when there is no such item.
    int IndexOf(std::string_view text) const;

    /// -1 for no selection, which is also what an index outside the list sets. Fires nothing.
    int GetItemIndex() const { return itemIndex_; }
    void SetItemIndex(int index);
    bool IsSelected(int index) const;

    bool GetSorted() const { return sorted_; }
    void SetSorted(bool sorted);

    int GetItemHeight() const;
    void SetItemHeight(int height) { SetWindowOption(itemHeight_, height); }
    void SetStyle(TListBoxStyle style) { SetWindowOption(style_, style); }
    void SetColumns(int columns) { SetWindowOption(columns_, columns); }
    void SetTabWidth(int dialogUnits) { SetWindowOption(tabWidth_, dialogUnits); }
    void SetMultiSelect(bool multiSelect) { SetWindowOption(multiSelect_, multiSelect); }
    void SetExtendedSelect(bool extended) { SetWindowOption(extendedSelect_, extended); }
    void SetIntegralHeight(bool integral) { SetWindowOption(integralHeight_, integral); }

protected:
    void CreateParams(TCreateParams& params) override;
    void CreateWnd() override;
    void WndProc(TMessage& message) override;

    /// How many items a new window gets.
    virtual int StoredCount() const { return static_cast<int>(items_.size()); }

private:
    void HandleCommand(WORD notification);
    void DrawItem(const DRAWITEMSTRUCT& item);

    std::vector<std::string> items_;
    int itemIndex_ = -1;
    int itemHeight_ = 16;
    int columns_ = 0;
    int tabWidth_ = 0;
    TListBoxStyle style_ = lbStandard;
    bool sorted_ = false;
    bool multiSelect_ = false;
    bool extendedSelect_ = true;
    bool integralHeight_ = false;
};

using TListBox = TCustomListBox;

} // namespace forms
