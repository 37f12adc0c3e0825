/*
 * Checks a signal meter from its number formatting and drawing helpers up to the finished control.
 * The control tests look for hues at points on the scale, or write a reading a second time and
 * expect no pixel to change. A subclass counts how often the scale is rendered, to keep new
 * readings cheap. The last test feeds values and sizes that make no sense and expects the first
 * picture back.
 */
#include "controls/s_meter.h"
#include "controls/smooth_drawing.h"
#include "controls/text_size.h"
#include "platform/text.h"
#include "tests/support/control_test.h"

#include <cmath>

using namespace forms;
using namespace test;

namespace controls {
namespace {

TEST(SignalLevel, ReadsInEachUnit)
{
    // -72.5 rounds away from zero, and -0.3 shows no minus sign. S-units step up exactly at their
    // limit, so -120.1 is still S0. From -107 to -47 are 60 dB, a thousandfold voltage, hence 1.0
    // and 998.8. Levels without a finite reading give an empty text.
    const struct
    {
        TSMeterMode mode;
        double level;
        std::string text;
        bool peakToPeak = false;
    } cases[] = {
        {smmDBM, -72.5, "-73 dBm"}, {smmDBM, -0.3, "0 dBm"},          {smmDB, 12.4, "12 dB"},
        {smmSUnits, -120.1, "S0"},  {smmSUnits, -120, "S1"},          {smmSUnits, -72, "S8"},
        {smmSUnits, -71, "S9"},     {smmSUnits, -5, "S9+60dB"},       {smmSUnits, 10, "S9+60dB"},
        {smmUV, -107, "1.0 \xB5V"}, {smmUV, -47, "998.8 \xB5V"},      {smmUV, -41, "1992.9 \xB5V"},
        {smmUV, -40, "2.2 mV"},     {smmUV, -107, "2.8 \xB5V", true}, {smmUV, 1e9, ""},
        {smmDBM, NAN, ""},
    };
    // Each case is copied, because its text is adapted to the decimal separator in use.
    for (auto [mode, level, text, peakToPeak] : cases)
    {
        std::ranges::replace(text, '.', platform::DecimalSeparator());
        EXPECT_EQ(ReadoutText(level, mode, peakToPeak), text) << level;
    }
    EXPECT_NEAR(MicrovoltsToLevel(1, false), -106.99, 0.01);
    EXPECT_NEAR(MicrovoltsToLevel(1000, true), -56.02, 0.01);
}

TEST(SmoothDrawing, AveragesBlocksAndReplacesWhatLiesUnderALine)
{
    TBitmap picture(4, 2);
    picture.GetCanvas().FillRect({0, 0, 3, 1}, Rgb(0, 100, 200));
    Halve(picture);
    EXPECT_EQ(picture.GetRect(), (TRect{0, 0, 2, 1}));
    // Three pixels of the top row are filled. The left block averages two filled and two white
    // ones: (0 + 0 + 255 + 255) / 4 = 127.5, cut to 127. The right block has one filled pixel: 765
    // / 4 gives 191.
    EXPECT_EQ(PixelOf(picture, 0, 0), Rgb(127, 177, 227));
    EXPECT_EQ(PixelOf(picture, 1, 0), Rgb(191, 216, 241));

    // The line runs far beyond the picture at both ends.
    picture = TBitmap(10, 10);
    DrawSmoothLine(picture, {5, 3000}, {5, -3000}, Rgb(90, 180, 0));
    // The edge pixel is two thirds of the line's colour, 60 from 90 and 120 from 180. None of the
    // white below is mixed in.
    const TColor row[] = {clWhite, Rgb(60, 120, 0), Rgb(90, 180, 0), clWhite};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(PixelOf(picture, 2 + i, 5), row[i]) << i;
}

// Counts the renderings of the scale and passes each on, so the meter still draws as usual.
class CountingMeter : public TpdSMeter
{
public:
    int renderings = 0;

protected:
    void DrawBackground() override
    {
        ++renderings;
        TpdSMeter::DrawBackground();
    }
};

class SMeter : public ControlTest
{
protected:
    /// The strongest colour at a point of the scale or next to it, with each part either full or 0.
    TColor HueAt(double fraction, double radius)
    {
        const TBitmap picture = Snapshot(meter_);
        const TPoint centre = meter_.GetPixel(fraction, radius);
        TColor hue = clBlack;
        // Shifting by 7 and masking keeps the top bit of each channel, and the factor turns it
        // into 0 or 255: a channel of 200 becomes full, one of 60 vanishes. Nine pixels are
        // merged, so red beside lime would read as yellow.
        for (int y = centre.Y - 1; y <= centre.Y + 1; ++y)
            for (int x = centre.X - 1; x <= centre.X + 1; ++x)
                hue |= (PixelOf(picture, x, y) >> 7 & 0x010101) * 0xFF;
        return hue;
    }

    // Writes the text again over a copy of the picture. Only if it already stood there, in the
    // same font, colour and place and on black, do both pictures stay equal.
    bool Shows(const std::string& text, TColor color, int left, int top)
    {
        TFont font = meter_.GetBigFont();
        font.Color = color;
        const TBitmap picture = Snapshot(meter_);
        TBitmap rewritten = picture;
        rewritten.GetCanvas().Font = font;
        rewritten.GetCanvas().Brush = {clBlack};
        rewritten.GetCanvas().TextOut(left, top, text);
        return SamePicture(picture, rewritten);
    }

    TSize SizeOf(std::string_view text) const { return MeasureText(meter_.GetBigFont(), text); }

    CountingMeter& meter_ = form_.Add<CountingMeter>({10, 10, 441, 300});
};

TEST_F(SMeter, TheArcIsFlatterUnderAnOuterScale)
{
    // Radius 0 is the needle's pivot at the middle of the bottom edge, whatever the fraction.
    // Radius 1 is the arc.
    EXPECT_EQ(meter_.GetPixel(0.3, 0), (TPoint{220, 300}));
    EXPECT_EQ(meter_.GetPixel(0, 1), (TPoint{57, 141}));
    EXPECT_EQ(meter_.GetPixel(1, 1), (TPoint{382, 141}));
    meter_.SetMode(smmUV);
    EXPECT_EQ(meter_.GetPixel(1, 1), (TPoint{382, 173}));
}

TEST_F(SMeter, TheSquelchColoursTheArcAndTheNeedleUnlessDefeated)
{
    const int lastLine = 300 - SizeOf("0").Height;
    meter_.SetPos(2);
    // The squelch stands at 8 on a scale from 0 to 20, that is at 0.4, so the two probes lie just
    // on either side. Position 2 puts the needle at 0.1, below it.
    EXPECT_EQ(HueAt(0.37, 1), clRed);
    EXPECT_EQ(HueAt(0.42, 1), clYellow);
    EXPECT_EQ(HueAt(0.1, 0.5), clRed);
    EXPECT_TRUE(Shows("squelched", clRed, 0, lastLine));

    meter_.SetDefColor(clBlue);
    meter_.SetDefeat(true);
    EXPECT_EQ(HueAt(0.37, 1), clBlue);
    EXPECT_EQ(HueAt(0.1, 0.5), clWhite);
    EXPECT_EQ(CountPixels(Snapshot(meter_), clRed), 0);
}

TEST_F(SMeter, NeedlesStayOnTheScale)
{
    meter_.SetSecNeedleColor(clLime);
    meter_.SetShowSecNeedle(true);
    meter_.SetPos(99);
    meter_.SetSecPos(-99);
    EXPECT_EQ(meter_.GetPosition(), 20);
    EXPECT_EQ(meter_.GetSecPosition(), 0);

    // The lower maximum must pull the first needle along, so that it now points at the end of the
    // shorter scale.
    meter_.SetMax(10);
    EXPECT_EQ(HueAt(1, 0.5), clWhite);
    EXPECT_EQ(HueAt(0, 0.5), clLime);
}

TEST_F(SMeter, WritesTheReadingsInTheirPlaces)
{
    const int line = SizeOf("0").Height;
    meter_.SetPos(19.6);
    meter_.SetShowRAW(true);
    meter_.SetShowInternal(true);
    meter_.SetRaw(-1234);
    // The high word 0xFFFE is shown as 65534 and the low word 0x8001 as 32769, both without a
    // sign.
    meter_.SetInternal(0xFFFE'8001);
    EXPECT_TRUE(Shows("20 dBm", clYellow, 439 - SizeOf("20 dBm").Width, 300 - line));
    EXPECT_TRUE(Shows("-1234", clYellow, (441 - SizeOf("-1234").Width) / 2, 300 - 2 * line));
    EXPECT_TRUE(Shows("AGC:65534", clYellow, 0, 0));
    EXPECT_TRUE(Shows("RSSI:32769", clYellow, 441 - SizeOf("RSSI:32769").Width, 0));

    // The gain appears in the same top right corner as the low word did.
    meter_.SetShowInternalGain(true);
    meter_.SetDebugGain(-6);
    EXPECT_TRUE(Shows("G:-6", clYellow, 441 - SizeOf("G:-6").Width, 0));
}

TEST_F(SMeter, SUnitsMoveDownBelow30MHzButTurnRedAtTheSameLevel)
{
    // Turns a level into its share of the range from -130 to 0, for example -72 into 58 / 130.
    // Radius 1.04 lies just outside the arc, where the ticks are.
    const auto tickAt = [&](double level) { return HueAt((level + 130) / 130, 1.04); };
    meter_.SetMode(smmSUnits);
    meter_.SetMin(-130);
    meter_.SetMax(0);
    // With the squelch at the bottom, no part of the arc turns red on its account.
    meter_.SetSquelch(-130);
    EXPECT_EQ(tickAt(-72), clYellow);
    EXPECT_EQ(tickAt(-62), clRed);
    EXPECT_EQ(tickAt(-92), clBlack);

    meter_.SetUnder30m(true);
    EXPECT_EQ(tickAt(-92), clYellow);
    EXPECT_EQ(tickAt(-82), clYellow);
    EXPECT_EQ(tickAt(-62), clRed);
}

TEST_F(SMeter, DisabledItShowsTheScaleAloneInOneColour)
{
    int changes = 0;
    meter_.OnEnableChanged = [&] { ++changes; };
    meter_.SetMode(smmSUnits);
    meter_.SetMin(-127);
    meter_.SetCaption("Signal");
    const TBitmap enabled = Snapshot(meter_);

    meter_.SetEnabled(false);
    // The colour for the disabled scale starts as black on black, so any other pixel would be a
    // needle or a reading left behind.
    EXPECT_EQ(CountPixels(Snapshot(meter_), clBlack), 441 * 300);
    meter_.SetDisColor(clBlue);
    EXPECT_EQ(HueAt(0.5, 1), clBlue);

    meter_.SetEnabled(true);
    EXPECT_TRUE(SamePicture(Snapshot(meter_), enabled));
    EXPECT_EQ(changes, 2);
}

TEST_F(SMeter, ANewReadingDoesNotRenderTheScale)
{
    const TBitmap before = Snapshot(meter_);
    meter_.renderings = 0;
    meter_.SetPos(15);
    meter_.SetSecPos(12);
    meter_.SetRaw(7);
    // The squelch already is 8, so setting it again costs nothing. The 9 below renders the scale
    // once, without waiting for a snapshot.
    meter_.SetSquelch(8);
    EXPECT_FALSE(SamePicture(Snapshot(meter_), before));
    EXPECT_EQ(meter_.renderings, 0);

    meter_.SetSquelch(9);
    EXPECT_EQ(meter_.renderings, 1);
}

TEST_F(SMeter, SurvivesSenselessValuesAndSizes)
{
    meter_.SetSize(120, 60);
    const TBitmap before = Snapshot(meter_);
    for (const int value : {INT_MIN, 0, 1, INT_MAX})
    {
        meter_.SetSmallTicks(value);
        meter_.SetBigTicks(value);
        meter_.SetCurvePercent(value);
        meter_.Update();
        // Six big ticks are put back so that the next extreme of small ticks is tried with a usual
        // number of them, too.
        meter_.SetBigTicks(6);
    }
    meter_.SetSmallTicks(5);
    meter_.SetCurvePercent(90);

    // An empty, reversed or endless range has no scale to draw, so the middle of the arc stays
    // black.
    for (const double max : {0.0, -5.0, double{NAN}, double{INFINITY}})
    {
        meter_.SetMax(max);
        meter_.SetPos(NAN);
        EXPECT_EQ(HueAt(0.5, 1), clBlack) << max;
    }
    meter_.SetMax(20);
    for (const int size : {0, 1, 2})
    {
        meter_.SetSize(size, size);
        meter_.Update();
    }
    meter_.SetSize(120, 60);
    EXPECT_TRUE(SamePicture(Snapshot(meter_), before));
}

} // namespace
} // namespace controls
