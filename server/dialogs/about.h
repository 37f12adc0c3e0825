/*
 * A dialog without state of its own, built wholly in its constructor.
 */
#pragma once

#include "server/dialogs/dialog.h"

namespace server {

class TdlgAbout : public Dialog
{
public:
    explicit TdlgAbout(forms::TForm* owner);
};

} // namespace server
