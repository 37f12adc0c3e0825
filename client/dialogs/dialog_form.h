#pragma once

#include "client/window/widgets.h"

namespace client {

/// What the client's dialogs share: a fixed size, a raised panel, and Enter and Escape to end them.
class DialogForm : public forms::TForm
{
protected:
    DialogForm(forms::TForm* owner, std::string_view caption, int width, int height);

    /// A button in the bottom row that ends the dialog. Place 0 is the rightmost.
    controls::TstSpeedButton& AddResultButton(int place, std::string_view caption,
                                              forms::TModalResult result);

    controls::TstPanel& pnlMain;

private:
    void FormKeyDown(WORD& key);
};

} // namespace client
