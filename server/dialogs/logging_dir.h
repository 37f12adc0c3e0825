#pragma once

#include "server/dialogs/dialog.h"
#include "server/window/settings.h"

namespace server {

class TdlgLoggingDir : public Dialog
{
public:
    TdlgLoggingDir(forms::TForm* owner, const SignalLogSettings& settings);

    SignalLogSettings GetSettings() const;

    controls::TstEdit& edtDirectory;
    forms::TButton& btnBrowse;
    forms::TCheckBox& cbLimitSize;
    const NumberField ieLimitSize;
    forms::TCheckBox& cbLimitTime;
    const NumberField ieLimitTime;

private:
    void Browse();
};

/// The folder "TevLog" inside one that the user has picked, unless that is such a folder already.
std::string LogFolderIn(std::string picked);

} // namespace server
