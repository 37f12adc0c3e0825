/*
 * Edits where signal strength logs go and how far they may grow in size and age. A folder picked
 * with the button passes through `LogFolderIn` before it is shown, whereas one typed into the edit
 * is returned as it stands.
 */
#include "server/dialogs/logging_dir.h"

#include "forms/dialogs.h"
#include "platform/text.h"

namespace server {

TdlgLoggingDir::TdlgLoggingDir(forms::TForm* owner, const SignalLogSettings& settings)
    : Dialog(owner, "Signal Strength Logging Setup", {420, 180}),
      edtDirectory(AddEdit({Margin, 35}, 304, settings.folder)), btnBrowse(AddButton({328, 34}, "&Browse")),
      cbLimitSize(AddCheckBox({Margin, 70}, 164, "Limit log size to", settings.sizeLimitOn)),
      ieLimitSize(AddNumberField({184, 70}, {1, 2000}, settings.sizeLimitMB, "MB")),
      cbLimitTime(AddCheckBox({Margin, 100}, 164, "Overwrite items older than", settings.ageLimitOn)),
      ieLimitTime(AddNumberField({184, 100}, {1, 10000}, settings.ageLimitDays, "Days"))
{
    AddLabel({Margin, 12}, 200, "Logging directory");
    AddOkAndCancel();
    btnBrowse.OnClick = [this] { Browse(); };
}

SignalLogSettings TdlgLoggingDir::GetSettings() const
{
    return {
        .folder = edtDirectory.GetText(),
        .ageLimitOn = cbLimitTime.GetChecked(),
        .ageLimitDays = ieLimitTime.GetValue(),
        .sizeLimitOn = cbLimitSize.GetChecked(),
        .sizeLimitMB = ieLimitSize.GetValue(),
    };
}

void TdlgLoggingDir::Browse()
{
    // Cancelling leaves the shown folder as it was.
    if (const auto picked =
            forms::BrowseForFolder(this, {.Title = "Select the logging directory", .NewStyle = true}))
        edtDirectory.SetText(LogFolderIn(*picked));
}

// "D:\" and "D:" both give "D:\TevLog", while "D:\Logs\tevlog\" only loses its last backslash.
std::string LogFolderIn(std::string picked)
{
    constexpr std::string_view Ending = "\\TevLog";

    if (picked.ends_with('\\'))
        picked.pop_back();
    // The size is compared first because the subtraction below is unsigned and would wrap round
    // for a shorter path, making `substr` throw. The ending includes its backslash, so
    // "D:\OldTevLog" does not match and gets a subfolder.
    if (picked.size() <= Ending.size() ||
        !platform::EqualsNoCase(picked.substr(picked.size() - Ending.size()), Ending))
        picked += Ending;
    return picked;
}

} // namespace server
