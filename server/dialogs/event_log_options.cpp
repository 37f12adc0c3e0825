/*
 * Edits the event log's file options: whether to save, the folder and an optional size limit. Each
 * click ends in `UpdateEnabled`, which derives the state of all dependent controls from the two
 * check boxes. Ticking the save box without a folder leads on to the folder picker.
 */
#include "server/dialogs/event_log_options.h"

#include "controls/dark_style.h"
#include "forms/dialogs.h"

namespace server {

TdlgEventLog::TdlgEventLog(forms::TForm* owner, const EventLogSettings& settings)
    : Dialog(owner, "Event Log", {420, 158}, forms::bsSingle),
      cbSave(AddCheckBox({Margin, 14}, 220, "&Save Event Logs to directory", settings.save)),
      edtDirectory(AddEdit({Margin, 43}, 304, settings.folder)), btnBrowse(AddButton({328, 42}, "Browse")),
      cbLimitSize(AddCheckBox({Margin, 78}, 108, "Limit log size to", settings.sizeLimitOn)),
      ieSize(AddNumberField({128, 78}, {2, 99}, settings.sizeLimitMB, "MB"))
{
    AddOkAndCancel();
    cbSave.OnClick = [this] { SaveClicked(); };
    btnBrowse.OnClick = [this] { Browse(); };
    cbLimitSize.OnClick = [this] { UpdateEnabled(); };
    // The boxes were filled before their handlers were attached, so the first state has to be set
    // here.
    UpdateEnabled();
}

EventLogSettings TdlgEventLog::GetSettings() const
{
    return {
        .save = cbSave.GetChecked(),
        .folder = edtDirectory.GetText(),
        .sizeLimitOn = cbLimitSize.GetChecked(),
        .sizeLimitMB = ieSize.GetValue(),
    };
}

void TdlgEventLog::SaveClicked()
{
    UpdateEnabled();
    // Saving needs a folder, so one is asked for at once. If the user cancels, `Browse` clears the
    // box again.
    if (cbSave.GetChecked() && edtDirectory.GetText().empty())
        Browse();
}

void TdlgEventLog::Browse()
{
    if (const auto picked =
            forms::BrowseForFolder(this, {"Select a folder to save Event Logs", edtDirectory.GetText()}))
        edtDirectory.SetText(*picked);
    else
        cbSave.SetChecked(false);
    // The box may just have been cleared in code, so the other controls must follow.
    UpdateEnabled();
}

void TdlgEventLog::UpdateEnabled()
{
    const bool save = cbSave.GetChecked();
    edtDirectory.SetEnabled(save);
    btnBrowse.SetEnabled(save);
    btnBrowse.SetColor(save ? controls::dark::ButtonFace : controls::dark::Background);
    cbLimitSize.SetEnabled(save);
    // The number counts only when both boxes are ticked.
    ieSize.SetEnabled(save && cbLimitSize.GetChecked());
}

} // namespace server
