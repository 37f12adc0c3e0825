/*
 * Shows a recording's path, size, duration and wave format. The member initialisers build three
 * sections with their labels, whose values start as "N/A", and the constructor's body then
 * overwrites what it can find out. The size is asked for separately from opening the recording, so
 * it can appear even when the duration and format cannot.
 */
#include "client/dialogs/wav_info.h"

#include "client/recording/recording_reader.h"
#include "client/recording/texts.h"

namespace client {

using namespace controls;
using namespace forms;

namespace {

constexpr const char* Unknown = "N/A";
// With a margin of 8 on either side this fills the dialog's width of 376.
constexpr int PanelWidth = 360;
constexpr int LineHeight = 16;

TstPanel& AddSection(TstPanel& main, int top, int height, std::string_view caption)
{
    TstPanel& section = AddWell(main, {8, top, PanelWidth, height});
    AddLabel(section, {8, 5, PanelWidth - 16, LineHeight}, caption, TitleColor);
    return section;
}

TLabel& AddLongText(TstPanel& section, TShortening shortening)
{
    // Starts at 24, just under the section's caption, which ends at 5 + 16 = 21.
    auto& label = section.Add<TShorteningLabel>({8, 24, PanelWidth - 16, LineHeight}, shortening, taCenter);
    label.SetFontColor(ValueColor);
    label.SetCaption(Unknown);
    return label;
}

/// A value that begins at `at`, behind its title.
TLabel& AddValue(TstPanel& section, TPoint at, int titleWidth, std::string_view title)
{
    // The title ends 8 before the value. For the size, at 90 with a title width of 50, it runs
    // from 32 to 82.
    AddLabel(section, {at.X - titleWidth - 8, at.Y, titleWidth, LineHeight}, title, clLime, taRightJustify);
    return AddLabel(section, {at.X, at.Y, 90, LineHeight}, Unknown, ValueColor);
}

TLabel& AddDetail(TstPanel& section, int row, std::string_view title)
{
    // Row 6 begins at 22 + 6 * 16 = 118 and ends at 134, within the section's height of 141.
    return AddValue(section, {190, 22 + row * LineHeight}, 140, title);
}

} // namespace

// Members are initialised in the order of their declaration in the class, so each panel must stay
// declared ahead of the labels placed on it.
TdlgWavInfo::TdlgWavInfo(TForm* owner, const std::string& path)
    : DialogForm(owner, "Audio File Info", 376, 308), pnlFile(AddSection(pnlMain, 8, 68, "File Name:")),
      lblFileName(AddLongText(pnlFile, shPathMiddle)), lblSize(AddValue(pnlFile, {90, 45}, 50, "Size:")),
      lblDuration(AddValue(pnlFile, {250, 45}, 56, "Duration:")),
      pnlFormat(AddSection(pnlMain, 80, 47, "Audio Format Description:")),
      lblFormatDescr(AddLongText(pnlFormat, shEnd)),
      pnlDetails(AddSection(pnlMain, 131, 141, "Format Details:")), lblTag(AddDetail(pnlDetails, 0, "Tag:")),
      lblSamplesPerSec(AddDetail(pnlDetails, 1, "Samples per sec:")),
      lblChannels(AddDetail(pnlDetails, 2, "Channels:")),
      lblBitsPerSample(AddDetail(pnlDetails, 3, "Bits per sample:")),
      lblBlockAlign(AddDetail(pnlDetails, 4, "Block align:")),
      lblAvg(AddDetail(pnlDetails, 5, "Avg bytes per sec:")), lblcbSize(AddDetail(pnlDetails, 6, "cbSize:")),
      btnOk(AddResultButton(0, "&OK", mrOk))
{
    lblFileName.SetCaption(path);
    if (const std::optional<uint64_t> size = SizeOfFile(path))
        lblSize.SetCaption(std::to_string(*size) + " B");

    // The reader lives only for this block. If it cannot open the file, the labels set here keep
    // their "N/A".
    if (RecordingReader file; file.Open(path))
    {
        lblDuration.SetCaption(ClockText(file.Length()));
        ShowFormat(*file.Format());
    }
}

void TdlgWavInfo::ShowFormat(const link::WaveFormat& format)
{
    lblFormatDescr.SetCaption(link::GetAcmFormatText(format));
    lblTag.SetCaption(std::to_string(format->wFormatTag));
    lblSamplesPerSec.SetCaption(std::to_string(format->nSamplesPerSec));
    lblChannels.SetCaption(std::to_string(format->nChannels));
    lblBitsPerSample.SetCaption(std::to_string(format->wBitsPerSample));
    lblBlockAlign.SetCaption(std::to_string(format->nBlockAlign));
    lblAvg.SetCaption(std::to_string(format->nAvgBytesPerSec));
    lblcbSize.SetCaption(std::to_string(format->cbSize));
}

} // namespace client
