#pragma once

#include "controls/registration.h"
#include "controls/shaded_frame.h"
#include "forms/list_box.h"

#include <shellapi.h>

namespace controls {

/// The drop point on the client area, and the files, the last one first. The list ends with the call.
using TOnApiDropFiles = forms::TEvent<forms::TPoint, std::vector<std::string>&>;

/// A list that holds no texts, only their number: `OnDrawItem` paints each item when it comes into view.
class TstListBox : public WithShadedFrame<forms::TCustomListBox>
{
public:
    TstListBox();

    TOnApiDropFiles OnApiDropFiles;

    int GetCount() const { return count_; }
    void SetCount(int count);

    /// Whether files may be dropped on the list from the shell.
    bool GetAcceptFiles() const { return acceptFiles_; }
    void SetAcceptFiles(bool accept);

protected:
    void CreateParams(forms::TCreateParams& params) override;
    void CreateWnd() override;
    void WndProc(forms::TMessage& message) override;
    int StoredCount() const override { return count_; }
    int ScrollBarWidth() const override;

private:
    void ApplyCount(int selection);
    void DropFiles(HDROP handle);

    int count_ = 0;
    bool acceptFiles_ = false;
};

void RegisterListBox(forms::TPalette& palette);

} // namespace controls
