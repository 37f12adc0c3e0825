#include "controls/frequency_edit.h"
#include "controls/text_size.h"
#include "platform/text.h"
#include "tests/support/control_test.h"

using namespace forms;
using namespace test;

namespace controls {
namespace {

std::string Local(std::string text)
{
    std::ranges::replace(text, '.', platform::DecimalSeparator());
    return text;
}

class FrequencyEdit : public ControlTest
{
protected:
    FrequencyEdit()
    {
        edit_.SetColor(clBlack);
        edit_.SetFont({.Height = -24, .Color = clLime, .Bold = true});
        edit_.SetValue(7'123'456);
        edit_.OnValueChange = [this] { changes_.push_back(edit_.GetValue()); };
        other_.SetFocus();
    }

    /// Entering the field selects its text, so this replaces it.
    void EnterAndType(std::string_view text)
    {
        other_.SetFocus();
        edit_.SetFocus();
        Type(text);
    }

    TstFrequencyEdit& edit_ = form_.Add<TstFrequencyEdit>({10, 10, 240, 36});
    TstEdit& other_ = form_.Add<TstEdit>({10, 60, 100, 22});
    std::vector<int64_t> changes_;
};

TEST_F(FrequencyEdit, LettersChooseTheUnitOfTheTypedNumber)
{
    for (const char* typed : {"14,2.xM", "h5", "198K", "-1.5-g", "-"})
    {
        EnterAndType(typed);
        PressKey(VK_RETURN);
    }
    EXPECT_EQ(changes_, (std::vector<int64_t>{14'200'000, 5, 198'000, -1'500'000'000}));
}

TEST_F(FrequencyEdit, ANumberBeyondTheTypeLeavesValueAndUnit)
{
    const std::string text = edit_.GetText();
    EnterAndType("999999999999G");
    PressKey(VK_RETURN);
    EXPECT_EQ(edit_.GetText(), text);

    // Within a range that reaches nearly as far, such a number is not taken for one in a finer unit.
    edit_.SetMax(9'000'000'000'000'000'000);
    EnterAndType("G9999999999");
    EXPECT_EQ(edit_.GetUnit(), fuGHz);
    PressKey(VK_RETURN);
    EXPECT_EQ(edit_.GetText(), text);
    EXPECT_EQ(edit_.GetUnit(), fuMHz);
    EXPECT_TRUE(changes_.empty());
}

TEST_F(FrequencyEdit, AFixedUnitHoldsForEveryValue)
{
    edit_.SetShowUnit(fukHz);
    EXPECT_EQ(edit_.GetText(), Local("7123.456"));
    edit_.SetValue(5);
    EXPECT_EQ(edit_.GetText(), Local("0.005"));
    EXPECT_EQ(edit_.GetUnit(), fukHz);

    // A unit key chooses how the typed number is read, not how the value is shown.
    EnterAndType("2m");
    PressKey(VK_RETURN);
    EXPECT_EQ(edit_.GetValue(), 2'000'000);
    EXPECT_EQ(edit_.GetText(), "2000");
    EXPECT_EQ(edit_.GetUnit(), fukHz);

    edit_.SetShowUnit(fuHz);
    edit_.SetValue(2'000'000'000);
    EXPECT_EQ(edit_.GetText(), "2000000000");
    other_.SetFocus();
    const int unitColumn = edit_.GetClientWidth() - MeasureText(edit_.GetFont(), " MHz").Width - 1;
    const TRect display = InkOf(Snapshot(edit_), clLime);
    EXPECT_NEAR(display.Left, unitColumn - MeasureText(edit_.GetFont(), "2000000000").Width, InkSlack);

    edit_.SetShowUnit(fuUndef);
    EXPECT_EQ(edit_.GetText(), "2");
    EXPECT_EQ(edit_.GetUnit(), fuGHz);
}

TEST_F(FrequencyEdit, EscapeRestoresTextAndUnitWhileLeavingTakesThem)
{
    const std::string text = edit_.GetText();
    EnterAndType("3k");
    PressKey(VK_ESCAPE);
    EXPECT_EQ(edit_.GetText(), text);
    EXPECT_EQ(edit_.GetUnit(), fuMHz);

    EnterAndType("3k");
    other_.SetFocus();
    EXPECT_EQ(changes_, std::vector<int64_t>{3000});

    edit_.SetAutoSelect(false);
    EnterAndType("5");
    EXPECT_EQ(edit_.GetText(), "35");
}

TEST_F(FrequencyEdit, ANumberAboveTheRangeStepsToAFinerUnit)
{
    edit_.SetMax(30'000'000);
    EnterAndType("30");
    EXPECT_EQ(edit_.GetUnit(), fuMHz);
    Type("\b1");
    PressKey(VK_RETURN);
    EnterAndType("99999999");
    PressKey(VK_RETURN);
    EXPECT_EQ(changes_, (std::vector<int64_t>{31'000, 30'000'000}));
}

TEST_F(FrequencyEdit, UndefinedValueShowsAsAWordWithoutAUnit)
{
    edit_.SetMax(30'000'000);
    edit_.SetMin(1000);
    edit_.SetDisplayUndefValueText(true);
    edit_.SetValue(0);
    EXPECT_TRUE(InkOf(Snapshot(edit_), clLime).IsEmpty());

    edit_.SetUndefValueText("Off");
    EXPECT_EQ(edit_.GetText(), "Off");
    EnterAndType("");
    other_.SetFocus();
    EXPECT_EQ(changes_, std::vector<int64_t>{0});
}

TEST_F(FrequencyEdit, DisplayIsRoundedAndTheFocusRevealsEveryDigit)
{
    edit_.SetAutoSelect(false);
    edit_.SetFixedPoint(fp1kHz);
    const TRect display = InkOf(Snapshot(edit_), clLime);
    EXPECT_NEAR(display.Right, edit_.GetClientWidth(), 3);

    edit_.SetFocus();
    HideCaret(edit_.GetHandle());
    const TRect editing = InkOf(Snapshot(edit_), clLime);
    EXPECT_NEAR(display.Left - editing.Left, MeasureText(edit_.GetFont(), "456").Width, 2);
    EXPECT_EQ(editing.Right, display.Right);

    other_.SetFocus();
    EXPECT_EQ(InkOf(Snapshot(edit_), clLime), display);
    EXPECT_TRUE(changes_.empty());
}

TEST_F(FrequencyEdit, FinestDigitsAreSmallAndShareTheBaseline)
{
    edit_.SetFixedPoint(fp1Hz);
    edit_.SetSmallFixedPoint(fp1kHz);
    edit_.SetSmallColor(clRed);
    edit_.SetSmallFontSizePercent(50);

    const TBitmap picture = Snapshot(edit_);
    const TRect large = InkOf(picture, clLime);
    const TRect small = InkOf(picture, clRed);
    const int unitColumn = edit_.GetClientWidth() - MeasureText(edit_.GetFont(), " MHz").Width - 1;
    EXPECT_NEAR(small.Right, unitColumn, 1);
    EXPECT_NEAR(small.Width(), MeasureText({.Height = -12, .Bold = true}, "456").Width, 2);
    EXPECT_NEAR(small.Bottom, large.Bottom, 1);

    edit_.SetEnabled(false);
    EXPECT_TRUE(InkOf(Snapshot(edit_), clRed).IsEmpty());
    EXPECT_GT(CountPixels(Snapshot(edit_), clGrayText), 0);
}

} // namespace
} // namespace controls
