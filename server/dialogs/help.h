/*
 * A resizable dialog that shows a help file.
 */
#pragma once

#include "forms/rich_edit.h"
#include "server/dialogs/dialog.h"

namespace server {

class TdlgHelp : public Dialog
{
public:
    TdlgHelp(forms::TForm* owner, const std::string& helpFile);

    // Must stay declared before `RichEdit`, which is created inside it.
    controls::TstPanel& pnlText;
    forms::TRichEdit& RichEdit;
    controls::TstSpeedButton& btnOK;

private:
    void LayOut();
};

} // namespace server
