/*
 * Builds the main and tray menus of the window and answers their clicks. A check item writes its
 * new state into settings_ and, where something has to happen at once, runs the method that
 * carries it out. A settings dialog is modal, starts from the current values and has its result
 * taken over only on OK. The handlers share settings_ with the Apply methods, which read it, so a
 * handler stores before it applies. The check marks are copied from settings_ when the menus are
 * built, so the settings have to be loaded by then for the marks to match.
 */
#include "link/lock_mask.h"
#include "link/plugin_support.h"
#include "server/dialogs/about.h"
#include "server/dialogs/auto_disconnect.h"
#include "server/dialogs/event_log_options.h"
#include "server/dialogs/help.h"
#include "server/dialogs/interface_options.h"
#include "server/dialogs/logging_dir.h"
#include "server/dialogs/set_password.h"
#include "server/dialogs/streaming_format.h"
#include "server/window/main_window.h"

// The host may close the instance while a dialog is open. The dialog then ends as cancelled, so only a
// handler that goes on after a cancel has to watch the window.

namespace server {
namespace {

using namespace forms;

/// An item that toggles its check and passes the new state on.
TMenuItem& AddToggle(TMenuItem& menu, std::string_view caption, TShortCut shortCut, bool checked,
                     std::function<void(bool)> onToggle)
{
    TMenuItem& item = menu.Add(caption, {}, shortCut);
    item.SetAutoCheck(true);
    // The first state is set before OnClick is attached, so building the menu runs no handler.
    item.SetChecked(checked);
    // The state is read from the item at the time of the click. The item itself is captured by
    // reference, so it must stay in place for as long as it can be clicked.
    item.OnClick = [&item, onToggle] { onToggle(item.GetChecked()); };
    return item;
}

} // namespace

void TfrmMain::BuildMenus()
{
    // For handlers that take the new check state: the bool handed over by AddToggle becomes the
    // argument of the bound method.
    const auto call = [this](auto handler) { return std::bind_front(handler, this); };
    const auto click = [this](void (TfrmMain::*handler)()) -> TNotifyEvent {
        return [=, this] { (this->*handler)(); };
    };
    // The setting is captured by reference, which stays valid because LoadSettings assigns to
    // settings_ in place. It is stored first, as the apply method takes no argument and reads the
    // value from settings_.
    const auto store = [this](bool& setting, void (TfrmMain::*apply)()) {
        return [=, this, &setting](bool checked) {
            setting = checked;
            (this->*apply)();
        };
    };

    GetMenu().Add("&File").Add("&Exit", click(&TfrmMain::Close));

    TMenuItem& options = GetMenu().Add("&Options");
    AddToggle(options, "&Auto Start Server", Ctrl('A'), settings_.autoStart,
              [this](bool checked) { settings_.autoStart = checked; });
    options.Add("Audio Streaming &Format...", click(&TfrmMain::miAudioStreamingClick), Ctrl('F'));
    AddToggle(options, "&Enable Audio Streaming", Ctrl('E'), settings_.streamingEnabled,
              call(&TfrmMain::miEnableAudioStreamingClick));
    options.Add("&Network Interface...", click(&TfrmMain::miNetworkInterfaceClick), Ctrl('N'));
    options.Add("Set &Password...", click(&TfrmMain::miSetPasswordClick), Ctrl('P'));
    // A mask with some bit set counts as locked, even if it differs from the one that checking the
    // item writes.
    AddToggle(options, "&Lock Receiver Settings", Ctrl('L'), settings_.lockFlags != 0,
              call(&TfrmMain::miLockReceiverSettingsClick));
    options.Add("Auto &Disconnect...", click(&TfrmMain::miAutoDisconnectClick), Ctrl('D'));
    options.Add("Even&t Log...", click(&TfrmMain::EventLog1Click), Ctrl('T'));

    TMenuItem& view = GetMenu().Add("&View");
    // The item is kept because Notify also sets its check, when the host reports that its window
    // was hidden or shown.
    miHideApplication = &AddToggle(view, "&Hide Application", Ctrl('H'), settings_.hideApplication,
                                   store(settings_.hideApplication, &TfrmMain::ApplyHideApplication));
    AddToggle(view, "Show System Tray &Icon", Ctrl('I'), settings_.sysTray,
              store(settings_.sysTray, &TfrmMain::ApplyViewOptions))
        .SetVisible(false);
    AddToggle(view, "Stay on &Top", Ctrl('T'), settings_.topmost,
              store(settings_.topmost, &TfrmMain::ApplyViewOptions));

    TMenuItem& help = GetMenu().Add("&Help");
    help.Add("Server &Help", click(&TfrmMain::miServerHelpClick), {VK_F1});
    help.Add("&About...", click(&TfrmMain::miAboutClick));

    TPopupMenu& tray = TrayIcon.GetPopupMenu();
    tray.Add("&Restore", click(&TfrmMain::Restore));
    tray.AddSeparator();
    tray.Add("&About", click(&TfrmMain::miAboutClick));
    tray.AddSeparator();
    tray.Add("&Close", click(&TfrmMain::Close));
}

void TfrmMain::miAudioStreamingClick()
{
    const auto current = standardService_->GetStreamingFormat();
    const auto sampling = standardService_->GetSamplingFormat();
    if (!current || !sampling)
        return;

    const Watch self(this);
    if (const auto chosen = ChooseStreamingFormat(this, *current, *sampling); chosen && self)
    {
        // The labels come second because they read the streaming format back from the service.
        SetStreamingFormat(*chosen);
        UpdateFormatLabels();
    }
}

void TfrmMain::miEnableAudioStreamingClick(bool checked)
{
    settings_.streamingEnabled = checked;
    log_->LogSettingChange(checked ? "Audio streaming enabled." : "Audio streaming disabled.");
    ApplyStreamingEnabled();
}

void TfrmMain::miNetworkInterfaceClick()
{
    TdlgInterfaceOptions dialog(this, settings_.port, settings_.address);
    if (dialog.ShowModal() == mrOk)
        BindTo(dialog.GetAddress(), dialog.GetPort());
}

void TfrmMain::miSetPasswordClick()
{
    TdlgSetPassword dialog(this, settings_.password);
    if (dialog.ShowModal() != mrOk)
        return;
    // After a cancel the password stays as it was, including the state in which it has no value.
    settings_.password = dialog.GetPassword();
    ApplyAccess();
}

void TfrmMain::miLockReceiverSettingsClick(bool checked)
{
    // The mask is replaced as a whole: unchecking clears all bits, not just those of
    // ReceiverSettings.
    settings_.lockFlags = checked ? link::lock::ReceiverSettings : 0;
    ApplyAccess();
}

void TfrmMain::miAutoDisconnectClick()
{
    const Watch self(this);
    TdlgAutoDisconnect dialog(this, settings_.autoDisconnect);
    if (dialog.ShowModal() == mrOk)
        settings_.autoDisconnect = dialog.GetSettings();
    // SetAutoDisconnect runs after a cancel too, hence the check that the form still exists.
    if (self)
        SetAutoDisconnect();
}

void TfrmMain::EventLog1Click()
{
    TdlgEventLog dialog(this, settings_.eventLog);
    if (dialog.ShowModal() != mrOk)
        return;
    settings_.eventLog = dialog.GetSettings();
    ApplyEventLogOptions();
}

void TfrmMain::miServerHelpClick()
{
    TdlgHelp(this, link::PluginPath("Help\\Q5TevServer-Help.rtf")).ShowModal();
}

void TfrmMain::miAboutClick()
{
    TdlgAbout(this).ShowModal();
}

void TfrmMain::btnSetupTevLogClick()
{
    TdlgLoggingDir dialog(this, settings_.signalLog);
    // Storing is enough, since OpenLog reads the folder and the limits when it next runs.
    if (dialog.ShowModal() == mrOk)
        settings_.signalLog = dialog.GetSettings();
}

} // namespace server
