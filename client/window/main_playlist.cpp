// The recordings in the playlist folder.

#include "client/dialogs/wav_info.h"
#include "client/recording/file_names.h"
#include "client/recording/texts.h"
#include "client/window/main_form.h"
#include "forms/dialogs.h"
#include "platform/path.h"

namespace client {

/// The path of the selected entry.
std::optional<std::string> TfrmMain::SelectedFile() const
{
    const int index = recorder.FileList.GetItemIndex();
    if (index < 0)
        return std::nullopt;
    return platform::JoinPath(playlistFolder_, recorder.FileList.GetItems()[index]);
}

// Calls FileListChange itself, so that the labels, the buttons and a running playback have
// followed the new selection by the time this returns.
void TfrmMain::SelectFile(int index)
{
    recorder.FileList.SetItemIndex(index);
    FileListChange();
}

void TfrmMain::FileListChange()
{
    // Taken before the stop, because btnStopClick clears playing_ and the restart below depends on
    // the old value.
    const bool wasPlaying = playing_;
    if (wasPlaying)
        btnStopClick();
    UpdateRecorderButtons();

    const std::optional<std::string> path = SelectedFile();
    if (!path)
    {
        recorder.lblPosition.SetCaption("(00:00:00)");
        recorder.lblFileSize.SetCaption("0 B");
        return;
    }

    recorder.edtFileName.SetText(platform::FileNameOf(*path));
    // btnPlayClick takes the name from edtFileName, so the field is filled before this call.
    if (wasPlaying)
        btnPlayClick();
    // Playback and recording show their running time in this label, so the length of the file goes
    // there only when neither is active. A restart that failed also comes here.
    if (!playing_ && !recorder_.Active())
    {
        RecordingReader file;
        recorder.lblPosition.SetCaption(file.Open(*path) ? "(" + ClockText(file.Length()) + ")"
                                                         : "(unknown)");
    }
    UpdateFileSizeLabel();
}

// A playback that is running stops and starts again with the first entry, since SelectFile goes
// through FileListChange.
void TfrmMain::btnReloadCLick()
{
    recorder.FileList.Clear();
    for (const std::string& name : ListRecordings(playlistFolder_))
        recorder.FileList.AddItem(name);
    SelectFile(0);
}

void TfrmMain::btnChangeDirClick()
{
    platform::CreateFolders(playlistFolder_);
    const std::optional<std::string> folder = forms::BrowseForFolder(
        this, {.Title = "Select Playlist Directory...", .Path = playlistFolder_, .NewStyle = true});
    // The form may have been closed while the dialog was open. A cancelled dialog leaves the
    // folder and the list as they were.
    if (!folder || closed_)
        return;
    playlistFolder_ = *folder;
    btnReloadCLick();
}

void TfrmMain::btnPrevFileClick()
{
    // An index of 0 or -1 does nothing, so the first entry does not wrap round to the last.
    if (const int index = recorder.FileList.GetItemIndex(); index > 0)
        SelectFile(index - 1);
}

void TfrmMain::btnNextFileClick()
{
    // With an index of -1 the next is 0, the first entry. With three entries and index 2 the next
    // is 3, and nothing happens.
    if (const int next = recorder.FileList.GetItemIndex() + 1;
        next < std::ssize(recorder.FileList.GetItems()))
        SelectFile(next);
}

void TfrmMain::btnDeleteFileClick()
{
    const std::optional<std::string> path = SelectedFile();
    if (!path || !Confirm("Do you want to delete the file: \"" + *path + "\"?", "Delete Selected File",
                          MB_ICONWARNING))
        return;

    if (DeleteFileA(path->c_str()))
        return btnReloadCLick();
    // Read before the message is built, since later calls could overwrite the error code.
    const DWORD error = GetLastError();
    ShowMessage("Delete Failed, error code: " + std::to_string(error));
}

void TfrmMain::btnFileInfoClick()
{
    if (const std::optional<std::string> path = SelectedFile())
        TdlgWavInfo(this, *path).ShowModal();
}

} // namespace client
