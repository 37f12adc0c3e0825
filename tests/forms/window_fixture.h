#pragma once

#include "forms/form.h"
#include "tests/support/ui.h"

#include <string>

namespace forms {

/// A dark form of 300 x 200 pixels on the screen, and a record of what its handlers saw.
class OnAForm : public testing::Test
{
protected:
    OnAForm()
    {
        form_.SetColor(Grey(64));
        form_.SetFontColor(clLime);
        form_.SetClientSize(300, 200);
        form_.Show();
        SetCursorPos(GetSystemMetrics(SM_CXSCREEN) - 1, GetSystemMetrics(SM_CYSCREEN) - 1);
        test::PumpMessages();
    }

    TNotifyEvent Note(const std::string& word)
    {
        return [this, word] { seen_ += word + ' '; };
    }

    std::string TakeNotes() { return std::exchange(seen_, {}); }

    std::string seen_;
    TForm form_;
};

} // namespace forms
