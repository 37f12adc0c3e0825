/*
 * Builds the page for recording, playing and picking files, with a transport panel along the
 * bottom and the playlist in the space that remains. The constructor creates the controls in its
 * initializers, panel first, and the small functions before it work out places that depend on the
 * width. Those places are computed once from the current size, and anchors keep them right when
 * the page is resized. No event handlers are attached here.
 */
#include "client/window/pages.h"

namespace client {

using namespace controls;
using namespace forms;

namespace {

constexpr int Margin = 6;
constexpr int SideButtonWidth = 60;

/// A place that keeps its distance from the panel's right edge.
TBounds FromRight(const TWinControl& panel, int distance, int top, int width)
{
    // The distance is measured to the control's right edge. In a panel 400 wide, a distance of 8
    // and a width of 130 give a left edge of 262.
    return {panel.GetWidth() - distance - width, top, width, RowHeight};
}

TstSpeedButton& AddSideButton(TstPanel& panel, int row, std::string_view caption, std::string_view hint)
{
    // Rows start at 5 and are 24 apart, so row 3 is at 77.
    const TBounds bounds = FromRight(panel, Margin, 5 + row * 24, SideButtonWidth);
    return Hinted(hint, Anchored(akRight | akTop, AddButton(panel, bounds, caption)));
}

TListBox& AddFileList(TstPanel& panel)
{
    // Three margins are taken off: left of the list, between list and buttons, and right of the
    // buttons. In a panel 400 wide the list runs from 6 to 328 and the buttons start at 334.
    const TBounds bounds{Margin, 29, panel.GetWidth() - SideButtonWidth - 3 * Margin, panel.GetHeight() - 34};
    auto& list = Anchored(akAll, AddWell(panel, bounds)).AddAligned<TListBox>(alClient);
    list.SetBorderStyle(bsNone);
    list.SetColor(clBlack);
    list.SetFontColor(clLime);
    // An added name may land anywhere in the list, so its index has to be looked up, as
    // StartRecording does with IndexOf.
    list.SetSorted(true);
    return list;
}

} // namespace

// Widths are taken from the page, since both panels span it. On a page 400 wide the name field
// ends at 248 and the size label runs from 250 to 326, just short of the side buttons.
RecorderPage::RecorderPage(TTabSheet& page)
    : sheet(page), pnlTransport(AddPanel(page, alBottom, 54)),
      sbFilePosition(Anchored(akLeft | akTop | akRight,
                              pnlTransport.Add<TmyScrollBar>({Margin, 5, page.GetWidth() - 2 * Margin, 18}))),
      btnPrevFile(
          Hinted("Previous File in Playlist", AddButton(pnlTransport, {6, 27, 26, 22}, "", stbkRewind))),
      btnNextFile(
          Hinted("Next File in Playlist", AddButton(pnlTransport, {34, 27, 26, 22}, "", stbkFastForward))),
      btnPlay(AddToggle(pnlTransport, {68, 27, 62, 22}, "Play", stbkRightArrow)),
      btnPause(AddToggle(pnlTransport, {132, 27, 62, 22}, "Pause", stbkPause)),
      btnStop(AddButton(pnlTransport, {196, 27, 62, 22}, "Stop", stbkStop)),
      btnRecord(AddToggle(pnlTransport, {260, 27, 62, 22}, "Record", stbkRecord)),
      lblPosition(Anchored(akRight | akTop, AddLabel(pnlTransport, FromRight(page, 8, 27, 130), "(00:00:00)",
                                                     ValueColor, taRightJustify))),
      pnlPlaylist(AddPanel(page, alClient)),
      edtFileName(Anchored(akLeft | akTop | akRight,
                           AddEdit(pnlPlaylist, {58, 5, page.GetWidth() - 210, RowHeight}, "Unnamed"))),
      lblFileSize(Anchored(akRight | akTop, AddLabel(pnlPlaylist, FromRight(page, 74, 5, 76), "0 B",
                                                     ValueColor, taRightJustify))),
      FileList(AddFileList(pnlPlaylist)),
      btnFileInfo(AddSideButton(pnlPlaylist, 0, "Info", "File Informations")),
      btnChangeDir(AddSideButton(pnlPlaylist, 1, "Browse", "Change Current Directory")),
      btnReload(AddSideButton(pnlPlaylist, 2, "Reload", "Reload Current Directory")),
      btnDeleteFile(AddSideButton(pnlPlaylist, 3, "Delete", "Delete Selected File"))
{
    AddLabel(pnlPlaylist, {8, 5, 50, RowHeight}, "File name");
    btnRecord.SetFontColorDown(Rgb(255, 80, 80));
    sbFilePosition.SetBevel(2);
    sbFilePosition.SetColor(btnPlay.GetColor());
    sbFilePosition.SetBackColor(Grey(32));
    // The idle range, which StopPlayback also restores.
    sbFilePosition.SetRange(0, 1);
}

} // namespace client
