/*
 * Checks the life of forms: modal loops, closing, destruction from inside a handler, timers, the
 * tray icon and the system's dialogs. ShowModal and the dialogs block their caller, so what the
 * user does meanwhile is set up beforehand as a Later, whose timer fires inside the running loop.
 * Watch tells whether a form still exists, and PumpUntil waits for destruction that is put off
 * until messages are handled. Most tests use the fixture's form, while those that destroy a form
 * make one of their own.
 */
#include "forms/buttons.h"
#include "forms/dialogs.h"
#include "forms/edit.h"
#include "forms/graphic_control.h"
#include "forms/page_control.h"
#include "forms/timer.h"
#include "forms/tray_icon.h"
#include "platform/module.h"
#include "tests/forms/window_fixture.h"
#include "tests/support/files.h"

#include <stdexcept>

namespace forms {
namespace {

using namespace test;
using Forms = OnAForm;

/// Runs an action from whichever message loop is running, once a condition holds.
class Later : TTimer
{
public:
    // Make it before the call that blocks and keep it in a named variable; a temporary would be
    // gone before that call's loop ran.
    explicit Later(
        std::function<void()> action, std::function<bool()> when = [] { return true; })
        : TTimer(10)
    {
        OnTimer = [this, action, when] {
            if (!when())
                return;
            // Comes before the action, since an action that runs a message loop would otherwise be
            // started again from inside itself.
            SetEnabled(false);
            action();
        };
    }
};

/// Answers the system's dialog once it shows.
Later Answer(int button)
{
    // #32770 is the window class of the system's dialogs. The look-up is repeated at each use
    // because the dialog does not exist yet when this is set up.
    const auto dialog = [] { return FindWindowA("#32770", nullptr); };
    // Built directly in the caller's variable, without a copy or move. That matters because the
    // timer's handler holds `this`.
    return Later([=] { PostMessageA(dialog(), WM_COMMAND, button, 0); },
                 [=] { return IsWindowVisible(dialog()); });
}

TEST_F(Forms, AModalFormBlocksItsOwnerIsCentredOnItAndGivesTheFocusBack)
{
    form_.Place({200, 200, 300, 200});
    auto& field = form_.Add<TEdit>({0, 0, 50, 20});
    field.SetFocus();
    TForm dialog(&form_, {bsDialog, poOwnerFormCenter});
    dialog.SetSize(150, 100);
    auto& edit = dialog.Add<TEdit>({0, 0, 50, 20});
    dialog.Add<TButton>({0, 30, 50, 20}, "OK", mrOk);

    // Runs inside ShowModal. Enter goes from the edit to the OK button, whose mrOk ends the loop.
    const Later user([&] {
        EXPECT_FALSE(IsWindowEnabled(form_.GetHandle()));
        Type("abc");
        PressKey(VK_RETURN);
    });
    EXPECT_EQ(dialog.ShowModal(), mrOk);
    EXPECT_EQ(edit.GetText(), "abc");
    // Centred on the owner: 200 + (300 - 150) / 2 = 275 across and 200 + (200 - 100) / 2 = 250
    // down.
    EXPECT_EQ(dialog.GetBounds(), (TBounds{275, 250, 150, 100}));
    EXPECT_FALSE(IsWindowVisible(dialog.GetHandle()));
    EXPECT_TRUE(field.Focused());

    // The dialog was hidden and not destroyed, so it can be shown again; the close box counts as
    // cancelling.
    const Later closeBox([&] { SendMessageA(dialog.GetHandle(), WM_CLOSE, 0, 0); });
    EXPECT_EQ(dialog.ShowModal(), mrCancel);
}

TEST_F(Forms, AModalLoopHandsAQuitOnToTheHost)
{
    TForm dialog(&form_);
    // The modal loop takes the quit message out of the queue. It must end and post the message
    // again with its code, or the host's own loop would never learn of it.
    const Later host([] { PostQuitMessage(7); });
    EXPECT_EQ(dialog.ShowModal(), mrCancel);
    EXPECT_TRUE(IsWindowEnabled(form_.GetHandle()));

    MSG message{};
    // The test for WM_QUIT stops the loop with that message still in hand, for the two checks
    // below.
    while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE) && message.message != WM_QUIT)
        DispatchMessageA(&message);
    EXPECT_EQ(message.message, UINT{WM_QUIT});
    EXPECT_EQ(message.wParam, 7u);
}

TEST_F(Forms, AModalLoopEndsWhenItsOwnerIsDestroyedOrReleased)
{
    for (const bool released : {false, true})
    {
        // The dialog is declared after this watch and so is destroyed later than its owner in the
        // case of Free; it must not touch the owner then.
        const Watch owner(new TForm);
        owner->Show();
        TForm dialog(owner.Get());
        const Later host([&] { released ? owner->Release() : owner->Free(); });
        EXPECT_EQ(dialog.ShowModal(), mrCancel);
        // Free destroys the owner at once, while Release leaves it alive until later messages are
        // handled, which the next line waits for.
        EXPECT_EQ(static_cast<bool>(owner), released);
        EXPECT_TRUE(PumpUntil([&] { return !owner; }));
    }
}

TEST_F(Forms, AReleasedFormOutlivesItsMessageBox)
{
    const Watch owner(new TForm);
    // Posted before the box opens, so it is the message box's own loop that closes the owner. The
    // deletion has to wait until ShowMessageBox has returned.
    PostMessageA(owner->GetHandle(), WM_CLOSE, 0, 0);
    owner->OnClose = [](TCloseAction& action) { action = caFree; };
    const Later user = Answer(IDNO);

    EXPECT_EQ(ShowMessageBox(owner.Get(), "Overwrite?", "Warning", MB_YESNO), IDNO);
    EXPECT_TRUE(owner);
    EXPECT_TRUE(PumpUntil([&] { return !owner; }));
}

TEST_F(Forms, TheCloseActionDecides)
{
    form_.OnClose = [](TCloseAction& action) { action = caNone; };
    form_.Close();
    EXPECT_TRUE(IsWindowVisible(form_.GetHandle()));
    // Without a handler, closing a form hides it.
    form_.OnClose = nullptr;
    form_.Close();
    EXPECT_FALSE(IsWindowVisible(form_.GetHandle()));
}

TEST_F(Forms, AnyHandlerMayDestroyItsForm)
{
    using Case = std::function<void(TForm&, TNotifyEvent destroy)>;
    const TBounds place{0, 0, 100, 60};
    // Each case makes a different handler destroy the form while code of the form or its controls
    // is still on the call stack. That code must not touch its object afterwards.
    const Case cases[] = {
        [&](TForm& form, TNotifyEvent destroy) {
            auto& box = form.Add<TPaintBox>(place);
            box.OnClick = destroy;
            ClickOn(box);
        },
        [&](TForm& form, TNotifyEvent destroy) {
            // The first box destroys the form in the middle of painting, with a second box still
            // to be painted.
            form.Add<TPaintBox>(place).OnPaint = destroy;
            form.Add<TPaintBox>(place);
            form.Update();
        },
        [&](TForm& form, TNotifyEvent destroy) {
            auto& button = form.Add<TButton>(place);
            button.OnClick = destroy;
            ClickOn(button);
        },
        [&](TForm& form, TNotifyEvent destroy) {
            auto& edit = form.Add<TEdit>(place);
            edit.OnChange = destroy;
            edit.SetFocus();
            Type("x");
        },
        [&](TForm& form, TNotifyEvent destroy) {
            form.SetKeyPreview(true);
            // The key handler has another signature, so it passes its sender on to the common one.
            form.OnKeyDown = [destroy](TComponent& sender, WORD&, TShiftState) { destroy(sender); };
            form.Add<TEdit>(place).SetFocus();
            PressKey(VK_RETURN);
        },
        [&](TForm& form, TNotifyEvent destroy) {
            auto& pages = form.Add<TPageControl>(place);
            pages.AddPage("One");
            pages.AddPage("Two");
            pages.OnChange = destroy;
            pages.SetFocus();
            PressKey(VK_RIGHT);
        },
        [&](TForm& form, TNotifyEvent destroy) {
            // The resize comes from outside by way of MoveWindow, so the form disappears while it
            // lays out its children.
            form.AddAligned<TWinControl>(alClient).OnResize = destroy;
            MoveWindow(form.GetHandle(), 0, 0, 200, 200, TRUE);
        },
        [&](TForm& form, TNotifyEvent destroy) { form.Own<TTimer>(1, destroy); },
    };
    for (const Case& run : cases)
    {
        // The difference of the two pointers is the index of the case, which a failure then
        // reports.
        SCOPED_TRACE(&run - cases);
        const Watch form(new TForm);
        // Kept apart, because the form cannot be asked for its handle once it is gone.
        const HWND window = form->GetHandle();
        form->Show();
        run(*form, [&] { form->Free(); });
        EXPECT_TRUE(PumpUntil([&] { return !form; }));
        EXPECT_FALSE(IsWindow(window));
    }
}

TEST_F(Forms, AnExceptionEndsAtTheWindow)
{
    int paints = 0;
    form_.Add<TPaintBox>({0, 0, 10, 10}).OnPaint = [&] {
        // An exception must not pass through the system's code that called the window procedure,
        // so it has to be caught at the window.
        throw std::runtime_error(std::to_string(++paints));
    };
    UpdateWindow(form_.GetHandle());
    UpdateWindow(form_.GetHandle());
    // One paint in spite of two updates: the area counts as painted even though the handler threw.
    // Otherwise the system would ask for it again without end.
    EXPECT_EQ(paints, 1);
}

TEST(Guest, NoClassStaysRegisteredEvenWhenTheHostDestroysTheWindow)
{
    char name[64] = {};
    WNDCLASSA found{};
    {
        TForm form;
        auto& edit = form.Add<TWinControl>({0, 0, 90, 90}).Add<TEdit>({0, 0, 50, 20}, "kept");
        form.Own<TTrayIcon>(form).SetVisible(true);
        form.Show();
        GetClassNameA(form.GetHandle(), name, sizeof name);
        // Shows that the name is right and the class registered, so that its absence at the end
        // means something.
        ASSERT_TRUE(GetClassInfoA(platform::ThisModule(), name, &found));

        // The host destroys the window behind the form's back. The C++ objects live on, and the
        // edit must have saved its text before its window went.
        DestroyWindow(form.GetHandle());
        EXPECT_FALSE(edit.HandleAllocated());
        EXPECT_EQ(edit.GetText(), "kept");
    }
    EXPECT_FALSE(GetClassInfoA(platform::ThisModule(), name, &found));
}

TEST_F(Forms, ATimerFiresOnlyWhileEnabled)
{
    TTimer off(1, Note("off"));
    // Starts disabled, so the notes can only come from Restart; two of them show that it goes on
    // firing.
    TTimer on(1, Note("on"), false);
    off.SetEnabled(false);
    off.Tick();
    on.Restart();
    ASSERT_TRUE(PumpUntil([&] { return seen_.starts_with("on on "); }));
    EXPECT_EQ(seen_.find("off"), seen_.npos);
}

TEST_F(Forms, TheTrayIconHidesRestoresAndOffersItsMenu)
{
    TTrayIcon tray(form_);
    tray.GetPopupMenu().Add("&Restore", Note("restore"));
    tray.GetPopupMenu().AddSeparator();
    tray.GetPopupMenu().Add("&Close", Note("close"));
    // Sends what the shell sends for an icon: the mouse message travels in the second parameter.
    const auto use = [&](LPARAM how) { SendMessageA(tray.GetHandle(), TTrayIcon::CallbackMessage, 0, how); };

    tray.SetVisible(true);
    ShowWindow(form_.GetHandle(), SW_MINIMIZE);
    EXPECT_FALSE(IsWindowVisible(form_.GetHandle()));
    // The form keeps reporting its normal width although it is minimised and hidden.
    EXPECT_EQ(form_.GetClientWidth(), 300);
    use(WM_LBUTTONDBLCLK);
    EXPECT_TRUE(IsWindowVisible(form_.GetHandle()) && !IsIconic(form_.GetHandle()));

    // #32768 is the class of the system's menus. The menu blocks its caller until a choice is
    // made, so the key C for "&Close" must be arranged first.
    const Later user([&] { PostMessageA(tray.GetHandle(), WM_CHAR, 'c', 0); },
                     [] { return IsWindowVisible(FindWindowA("#32768", nullptr)); });
    use(WM_RBUTTONUP);
    EXPECT_EQ(TakeNotes(), "close ");

    tray.SetVisible(false);
    ShowWindow(form_.GetHandle(), SW_MINIMIZE);
    EXPECT_TRUE(IsWindowVisible(form_.GetHandle())) << "there is no icon to come back by";
}

TEST_F(Forms, TheFileDialogsReturnTheChoiceOrNothing)
{
    const TempFolder folder;
    const TSaveDialog save{"DRMLog-Home", folder.Path(), "log", {{"Log Files (*.log)", "*.log"}}};
    {
        const Later user = Answer(IDOK);
        // The name is given without an extension, and the dialog's "log" is added to it.
        EXPECT_EQ(AskSaveFileName(&form_, save), folder / "DRMLog-Home.log");
    }
    {
        // A drive, because Wine now and then fails to preselect a folder that has only just changed.
        const Later user = Answer(IDOK);
        EXPECT_EQ(BrowseForFolder(&form_, {"Choose", "C:\\"}), "C:\\");
    }
    // The earlier helpers ended with their blocks, so each dialog has a single one to answer it.
    const Later user = Answer(IDCANCEL);
    EXPECT_EQ(BrowseForFolder(&form_, {.NewStyle = true}), std::nullopt);
}

} // namespace
} // namespace forms
