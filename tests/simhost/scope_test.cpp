#include "platform/handle.h"
#include "simhost/window.h"
#include "tests/support/files.h"
#include "tests/support/wait.h"

#include <gmock/gmock.h>

namespace simhost {
namespace {

using testing::ElementsAre;
using testing::Pair;

TEST(Scope, DraggingPostsBandwidthAndShiftToTheParent)
{
    const platform::Library library(LoadLibraryA(test::BuiltFile("Shared Files\\rfscope.dll").c_str()));
    const auto setWndHandle = platform::FindExport<void __stdcall(HWND)>(library.Get(), "SetWndHandle");
    ASSERT_TRUE(setWndHandle);

    std::vector<std::pair<UINT, LPARAM>> posted;
    const Window parent("ScopeParent", WS_POPUP, nullptr, [&](UINT message, WPARAM, LPARAM lParam) {
        if (message >= WM_APP && message <= WM_APP + 1)
            posted.emplace_back(message, lParam);
        return std::nullopt;
    });
    MoveWindow(parent.Handle(), 0, 0, 400, 100, FALSE); // 50 Hz a pixel
    setWndHandle(parent.Handle());

    const auto drag = [scope = GetWindow(parent.Handle(), GW_CHILD)](int from, int to) {
        SendMessageA(scope, WM_LBUTTONDOWN, MK_LBUTTON, from);
        SendMessageA(scope, WM_MOUSEMOVE, MK_LBUTTON, to);
        SendMessageA(scope, WM_LBUTTONUP, 0, to);
    };
    drag(300, 260);
    drag(200, 5);
    test::PumpMessages();
    EXPECT_THAT(posted, ElementsAre(Pair(WM_APP + 1u, 6'000), Pair(WM_APP + 0u, -7'500)));

    setWndHandle(nullptr);
    EXPECT_FALSE(GetWindow(parent.Handle(), GW_CHILD));
}

} // namespace
} // namespace simhost
