/*
 * Shows a help file in a scrolling text pane above an OK button. The panel's resize handler calls
 * `LayOut`, which keeps the button centred at the bottom and gives the pane the rest.
 */
#include "server/dialogs/help.h"

namespace server {

using namespace controls;
using namespace forms;

TdlgHelp::TdlgHelp(TForm* owner, const std::string& helpFile)
    : Dialog(owner, "Server Help", {580, 460}, bsSizeable),
      pnlText(panel_.Add<TstPanel>({}, bsGradientInner, 3)),
      RichEdit(pnlText.AddAligned<TRichEdit>(alClient, 0, ssBoth)), btnOK(AddOkOnly())
{
    SetConstraints({.MinWidth = 280, .MinHeight = 200});
    RichEdit.SetBorderStyle(bsNone);
    RichEdit.SetColor(clBlack);
    RichEdit.SetFontColor(clLime);

    panel_.OnResize = [this] { LayOut(); };
    // The pane's panel was made with empty bounds and gets its first size here.
    LayOut();

    // Only now: a pane without a size would scroll to keep its caret in sight.
    if (!RichEdit.LoadFromFile(helpFile))
        RichEdit.AddLine("The help file could not be loaded.");
}

void TdlgHelp::LayOut()
{
    constexpr int Gap = 5;

    // With a panel 460 high and a button of 24, the button starts at 431 and the pane is 426 high.
    const int buttonTop = panel_.GetHeight() - btnOK.GetHeight() - Gap;
    pnlText.SetBounds(0, 0, panel_.GetWidth(), buttonTop - Gap);
    btnOK.SetLeft((panel_.GetWidth() - btnOK.GetWidth()) / 2);
    btnOK.SetTop(buttonTop);
    RichEdit.Invalidate();
}

} // namespace server
