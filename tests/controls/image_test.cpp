#include "controls/image.h"
#include "tests/support/control_test.h"

using namespace forms;
using namespace test;

namespace controls {
namespace {

class CountingImage : public TmyImage
{
public:
    using TmyImage::RecreateWnd;
    int copies = 0;

private:
    void WndProc(TMessage& message) override
    {
        copies += message.Msg == WM_USER;
        TmyImage::WndProc(message);
    }
};

class Image : public ControlTest
{
protected:
    Image()
    {
        Fill(clBlack);
        Shown();
        image_.copies = 0;
    }

    void Fill(TColor color) { image_.GetCanvas().FillRect(image_.GetClientRect(), color); }

    /// The colour of the last pixel once the message loop has run.
    TColor Shown()
    {
        PumpMessages();
        return PixelOf(Snapshot(image_), image_.GetWidth() - 1, image_.GetHeight() - 1);
    }

    CountingImage& image_ = form_.Add<CountingImage>({10, 10, 100, 40});
};

TEST_F(Image, AHundredLinesReachTheScreenInOneLaterCopy)
{
    for (const TColor color : {clRed, clLime})
    {
        image_.GetCanvas().Pen.Color = color;
        for (int x = 0; x < 100; ++x)
            image_.GetCanvas().Line(x, 0, x, 40);
        EXPECT_EQ(CountPixels(Snapshot(image_), color), 0);
        PumpMessages();
        EXPECT_EQ(CountPixels(Snapshot(image_), color), 100 * 40);
    }
    EXPECT_EQ(image_.copies, 2);
}

TEST_F(Image, DrawingWhileLockedOrHiddenWaitsForMoreDrawingOrARepaint)
{
    image_.DisableRedraw();
    image_.DisableRedraw();
    image_.EnableRedraw();
    Fill(clRed);
    image_.EnableRedraw();
    EXPECT_EQ(Shown(), clBlack);
    image_.GetCanvas().SetPixel(0, 0, clRed);
    EXPECT_EQ(Shown(), clRed);

    image_.Hide();
    Fill(clBlue);
    image_.SetVisible(true);
    EXPECT_EQ(Shown(), clBlue);
    EXPECT_EQ(image_.copies, 1);
}

TEST_F(Image, ARequestLostWithItsWindowDoesNotBlockLaterOnes)
{
    Fill(clRed);
    image_.RecreateWnd();
    EXPECT_EQ(Shown(), clRed);
    Fill(clBlue);
    EXPECT_EQ(Shown(), clBlue);
}

TEST_F(Image, NeverErasesItsBackground)
{
    const DeviceContext dc = ClientDc(image_.GetHandle());
    SendMessageA(image_.GetHandle(), WM_ERASEBKGND, reinterpret_cast<WPARAM>(dc.get()), 0);
    EXPECT_EQ(Shown(), clBlack);
}

TEST_F(Image, TheSurfaceFollowsEverySizeButAnEmptyOne)
{
    image_.SetSize(150, 60);
    Fill(clBlue);
    EXPECT_EQ(Shown(), clBlue);
    image_.SetSize(0, 20);
    EXPECT_EQ(image_.GetBitmap().GetRect(), (TRect{0, 0, 150, 60}));
}

TEST_F(Image, ReportsTheMouseAsItsOwn)
{
    std::string events;
    const auto note = [&](TComponent& sender, const std::string& event) {
        EXPECT_EQ(&sender, &image_);
        events += event + " ";
    };
    const auto at = [](int x, int y) { return std::to_string(x) + "," + std::to_string(y); };
    image_.OnEnterOver = [&](TComponent& sender) { note(sender, "enter"); };
    image_.OnLeaveOver = [&](TComponent& sender) { note(sender, "leave"); };
    image_.OnMouseMove = [&](TComponent& sender, TShiftState, int x, int y) { note(sender, at(x, y)); };
    image_.OnMouseDown = [&](TComponent& sender, TMouseButton, TShiftState, int x, int y) {
        note(sender, "down" + at(x, y));
    };
    image_.OnMouseUp = [&](TComponent& sender, TMouseButton, TShiftState, int x, int y) {
        note(sender, "up" + at(x, y));
    };

    SendMouse(image_, WM_MOUSEMOVE, {3, 4});
    ClickOn(image_, {5, 6});
    SendMouse(image_, WM_MOUSELEAVE, {});
    EXPECT_EQ(events, "enter 3,4 down5,6 up5,6 leave ");
}

} // namespace
} // namespace controls
