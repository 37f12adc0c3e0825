/*
 * Gives the window named access to the controls on its tab pages. A page's constructor builds the
 * controls on the sheet and binds a reference to each, and the window's code then reads and sets
 * them directly. The structs own no controls, so the controls have to outlive them. Members are
 * initialized in the order of declaration, which is why a panel stands before the controls that
 * are placed on it.
 */
#pragma once

// The pages that are layout and little more. Each fills the tab sheet that it is given.

#include "client/window/widgets.h"
#include "controls/scroll_bar.h"
#include "forms/list_box.h"
#include "forms/progress_gauge.h"

namespace client {

struct RecorderPage
{
    explicit RecorderPage(forms::TTabSheet& page);

    forms::TTabSheet& sheet;

    // UpdateRecorderButtons reads whether this panel is enabled and keeps the buttons disabled
    // while it is not.
    controls::TstPanel& pnlTransport;
    // Counts whole seconds. During a playback the range ends one above the file's whole seconds,
    // and otherwise it is 0 to 1.
    controls::TmyScrollBar& sbFilePosition;
    controls::TstSpeedButton& btnPrevFile;
    controls::TstSpeedButton& btnNextFile;
    controls::TstSpeedButton& btnPlay;
    controls::TstSpeedButton& btnPause;
    controls::TstSpeedButton& btnStop;
    controls::TstSpeedButton& btnRecord;
    controls::TmyLabel& lblPosition;

    controls::TstPanel& pnlPlaylist;
    // Names both the file to play and the file to record. Selecting an entry in the list
    // overwrites what was typed.
    controls::TstAlignEdit& edtFileName;
    controls::TmyLabel& lblFileSize;
    // Holds bare file names; SelectedFile puts the playlist folder in front.
    forms::TListBox& FileList;
    controls::TstSpeedButton& btnFileInfo;
    controls::TstSpeedButton& btnChangeDir;
    controls::TstSpeedButton& btnReload;
    controls::TstSpeedButton& btnDeleteFile;
};

struct AudioPage
{
    explicit AudioPage(forms::TTabSheet& page);

    controls::TstPanel& pnlVolume;
    controls::TmyIntEdit& ieVolume;
    controls::TmyUpDown& udVolume;
    controls::TstSpeedButton& btnMute;

    controls::TstPanel& pnlAudioBuffer;
    // Display only: loading and saving the settings use the length held by the live buffer.
    controls::TstAlignEdit& aeABSize;
    controls::TmyUpDown& udABSize;
    // In percent. Sound pauses when the fill drops below this.
    controls::TmyIntEdit& ieABMin;
    controls::TmyUpDown& udABMin;
    // In percent. Sound is skipped when the fill rises above this.
    controls::TmyIntEdit& ieABMax;
    controls::TmyUpDown& udABMax;
    controls::TmyLabel& lblABStatus;
    controls::TmyLabel& lblBuffers; ///< Hidden.
};

struct StatisticsPage
{
    explicit StatisticsPage(forms::TTabSheet& page);

    /// Gives each direction half the width.
    void tsStatisticsResize() const;

    forms::TTabSheet& sheet;
    controls::TstPanel& pnlStatistics;
    controls::TstPanel& pnlIncoming;
    controls::TstPanel& pnlOutgoing;
    controls::TpdXYGraph& grIncoming;
    controls::TpdXYGraph& grOutgoing;
    controls::TmyLabel& lblIn;
    controls::TmyLabel& lblOutDesc;
    controls::TmyLabel& lblOut;
};

struct AboutPage
{
    explicit AboutPage(forms::TTabSheet& page);

    forms::TTabSheet& sheet;
    controls::TmyLabel& lblVersion;
};

struct LoggingPage
{
    explicit LoggingPage(forms::TTabSheet& page);

    /// Whether the status is lit and the progress shows.
    void ShowDownloadStatus(bool downloading);

    controls::TstPanel& pnlLogging;
    controls::TstSpeedButton& stSpeedButtonEnableLogging;

    controls::TstPanel& pnlDownload;
    controls::TstSpeedButton& stSpeedButtonDownload;
    // Has no caption, so ShowSwitch must be called after a change of state to recolour it.
    controls::TstSpeedButton& stSpeedButtonEnableSpeedLimit;
    controls::TmyIntEdit& myIntEditLogDlSpeedLimit;
    controls::TmyUpDown& myUpDownLogDlSpeedLimit;
    controls::TstSpeedButton& stSpeedButtonDeleteAfterDownload;
    controls::TmyLabel& myLabel11;
    controls::TmyLabel& myLabelDlStatus;
    controls::TmyLabel& myLabelDlProgressBytes;
    controls::TmyLabel& myLabelDlPercent;
    forms::TProgressGauge& CGaugeDlProgress;
};

/// Lights a button without a caption while it is down.
void ShowSwitch(controls::TstSpeedButton& button);

} // namespace client
