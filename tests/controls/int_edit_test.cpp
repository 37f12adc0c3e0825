/*
 * Exercises an integer edit field on a test form: typing, bounds, focus changes, vetoes,
 * hexadecimal text and the unit beside the number. The fixture gives the field the focus and logs
 * each reported change in changes_, so a test can tell a taken value from text that is merely
 * displayed. A second edit serves as the place the focus goes to, and as a plain frame for the
 * shading test.
 */
#include "controls/int_edit.h"
#include "controls/text_size.h"
#include "tests/support/control_test.h"

using namespace forms;
using namespace test;

namespace controls {
namespace {

class IntEdit : public ControlTest
{
protected:
    IntEdit()
    {
        // The handler asks the control for its value instead of being handed one, so the log also
        // proves that the new value is stored before the event fires.
        edit_.OnValueChange = [this] { changes_.push_back(edit_.GetValue()); };
        edit_.SetFocus();
    }

    // Takes the focus back first, because an earlier Return or a test step may have moved it to
    // other_. Clearing the text reports no change, so changes_ holds only what the typing and the
    // closing key cause.
    void TypeOver(std::string_view text)
    {
        edit_.SetFocus();
        edit_.SetText("");
        Type(text);
    }

    int RightMargin()
    {
        Snapshot(edit_);
        // EM_GETMARGINS packs both margins into one result: the left one in the low word, the
        // right one in the high word.
        return HIWORD(SendMessageA(edit_.GetHandle(), EM_GETMARGINS, 0, 0));
    }

    TmyIntEdit& edit_ = form_.Add<TmyIntEdit>({10, 10, 100, 22});
    TstEdit& other_ = form_.Add<TstEdit>({10, 40, 100, 22});
    std::vector<int32_t> changes_;
};

TEST_F(IntEdit, ShadedFrameSinksIntoTheParentsColour)
{
    other_.SetDefaultShadow(false);
    TBitmap picture = Snapshot(form_);
    // The control covers 10..110 by 40..62, so these are its top left and bottom right 3x3 pixels.
    // The dark lines run 110 then 92 going inwards, the light ones 163 then 145 going outwards.
    const TRect corners[] = {{10, 40, 13, 43}, {107, 59, 110, 62}};
    EXPECT_EQ(Sketch(picture, corners[0], Grey(110)), (Rows{"###", "#..", "#.."}));
    EXPECT_EQ(Sketch(picture, corners[0], Grey(92)), (Rows{"...", ".##", ".#."}));
    EXPECT_EQ(Sketch(picture, corners[1], Grey(163)), (Rows{".#.", "##.", "..."}));
    EXPECT_EQ(Sketch(picture, corners[1], Grey(145)), (Rows{"..#", "..#", "###"}));

    form_.SetColor(clBlack);
    EXPECT_EQ(PixelOf(Snapshot(form_), 108, 50), Grey(35));
    // x 108 is the inner light line, one pixel inside the edge at 109. An offset of 400 exceeds a
    // colour channel, which must stop at 255 and not wrap.
    other_.SetShadowOffset(400);
    EXPECT_EQ(PixelOf(Snapshot(form_), 108, 50), clWhite);
}

TEST_F(IntEdit, BoundsApplyUnlessBothAreZeroOrTheValueIsUndefined)
{
    // Columns are min, max, given, taken and text. With the bounds reversed (10 and 5) the lower
    // one wins, so 7 becomes 10. The undefined value -1 escapes the range 0 to 100, while its
    // neighbour -2 is raised to 0.
    const std::tuple<int, int, int, int, const char*> cases[] = {
        {0, 0, -5, -5, "-5"}, {1, 65535, 0, 1, "1"},   {1, 65535, 70000, 65535, "65535"},
        {10, 5, 7, 10, "10"}, {0, 100, -1, -1, "N/A"}, {0, 100, -2, 0, "0"},
    };
    edit_.SetUndefValue(-1);
    edit_.SetUndefValueText("N/A");
    edit_.SetDisplayUndefValueText(true);
    for (const auto& [min, max, given, taken, text] : cases)
    {
        edit_.SetMin(min);
        edit_.SetMax(max);
        edit_.SetValue(given);
        EXPECT_EQ(edit_.GetValue(), taken);
        EXPECT_EQ(edit_.GetText(), text);
    }

    changes_.clear();
    // The last case left the value at 0, so raising the minimum must itself move it to 3 and
    // report that once.
    edit_.SetMin(3);
    EXPECT_EQ(changes_, std::vector{3});
}

TEST_F(IntEdit, EnterTakesTheDigitsAndEscapeDropsThem)
{
    // The letter, the second minus, the point and Ctrl+V leave nothing behind, and the backspace
    // removes the 9. The literal is split because "\x1639" would be read as one long hex escape.
    TypeOver("-1a-2.\x16"
             "39\b");
    EXPECT_EQ(edit_.GetText(), "-123");
    EXPECT_TRUE(changes_.empty());
    PressKey(VK_RETURN);
    EXPECT_EQ(edit_.GetSelStart(), 4);

    // Return on an empty text or on "1-", which is no number, restores the old text just as Escape
    // does. None of the three adds to the log.
    for (const auto& [typed, key] : {std::pair("77", VK_ESCAPE), {"", VK_RETURN}, {"1-", VK_RETURN}})
    {
        TypeOver(typed);
        PressKey(key);
        EXPECT_EQ(edit_.GetText(), "-123") << typed;
    }
    EXPECT_EQ(changes_, std::vector{-123});
}

TEST_F(IntEdit, TextBeyondTheTypeLeavesTheValueWhileTheBoundsStillClamp)
{
    TypeOver("12345678901");
    EXPECT_EQ(edit_.GetText(), "123456789");

    // 4294967297 is 2^32 + 1: it would become 1 if cut to 32 bits and INT32_MAX if saturated, but
    // the stored INT32_MIN stays. The 1 in the log comes from SetMin(1), which clamps that
    // INT32_MIN before "70000" is typed.
    const std::tuple<int32_t, int32_t, const char*, int32_t> cases[] = {
        {0, 0, "2147483647", INT32_MAX},  {0, 0, "2147483648", INT32_MAX},
        {0, 0, "-2147483648", INT32_MIN}, {0, 0, "-99999999999999999999999", INT32_MIN},
        {0, 0, "4294967297", INT32_MIN},  {1, 65535, "70000", 65535},
        {1, 65535, "-4294967297", 65535},
    };
    // Zero lifts the length limit, which cut the eleven digits above to nine.
    edit_.SetMaxLength(0);
    for (const auto& [min, max, typed, taken] : cases)
    {
        edit_.SetMin(min);
        edit_.SetMax(max);
        TypeOver(typed);
        PressKey(VK_RETURN);
        EXPECT_EQ(edit_.GetValue(), taken) << typed;
        EXPECT_EQ(edit_.GetText(), std::to_string(taken)) << typed;
    }
    EXPECT_EQ(changes_, (std::vector{INT32_MAX, INT32_MIN, 1, 65535}));
}

TEST_F(IntEdit, LeavingTakesOrDropsTheTextAndAValueMovesTheFocusOn)
{
    TypeOver("5");
    other_.SetFocus();
    edit_.SetUpdateOnExit(false);
    TypeOver("6");
    other_.SetFocus();
    EXPECT_EQ(edit_.GetText(), "5");

    edit_.SetExitControl(&other_);
    TypeOver("7");
    PressKey(VK_RETURN);
    EXPECT_TRUE(other_.Focused());

    // The 8 is set as text, not typed, and Return must still refuse it in a read-only field.
    edit_.SetReadOnly(true);
    edit_.SetFocus();
    edit_.SetText("8");
    PressKey(VK_RETURN);
    EXPECT_EQ(changes_, (std::vector{5, 7}));
}

TEST_F(IntEdit, AVetoKeepsTheValueAndTheFocusButNotTheText)
{
    edit_.OnValueChanging = [](int32_t value, bool& allow) { allow = value != 50; };
    edit_.SetExitControl(&other_);

    // Even a value set by the program can be vetoed. The refused 50 stays visible until Escape
    // brings back the stored 0.
    edit_.SetValue(50);
    EXPECT_EQ(edit_.GetText(), "50");
    EXPECT_TRUE(edit_.Focused());
    PressKey(VK_ESCAPE);
    EXPECT_EQ(edit_.GetText(), "0");
    EXPECT_TRUE(changes_.empty());
}

TEST_F(IntEdit, HexadecimalTextIsReadByTheHandler)
{
    edit_.SetValue(-1);
    edit_.SetHexadecimal(true);
    EXPECT_EQ(edit_.GetText(), "FFFFFFFF");
    // Switching to hexadecimal passes through 0 and returns to -1, and both steps are reported.
    EXPECT_EQ(changes_, (std::vector{-1, 0, -1}));

    edit_.OnTranslate = [](const std::string& text, int32_t& value) { value = std::stoi(text, nullptr, 16); };
    edit_.SetMax(0x100);
    changes_.clear();
    // std::stoi stops at the g, so the handler yields 0xFF = 255, which is stored without a
    // report. "abc" is 2748, above the maximum of 256, so there the clamped value is reported.
    TypeOver("fFgf");
    PressKey(VK_RETURN);
    EXPECT_EQ(edit_.GetValue(), 255);
    EXPECT_EQ(edit_.GetText(), "FF");
    EXPECT_TRUE(changes_.empty());

    TypeOver("abc");
    PressKey(VK_RETURN);
    EXPECT_EQ(changes_, std::vector{0x100});
}

TEST_F(IntEdit, UnitStandsInAMarginOfItsOwn)
{
    other_.SetFocus();
    edit_.SetColor(clBlack);
    edit_.SetFontColor(clLime);
    edit_.SetValue(888);
    EXPECT_EQ(RightMargin(), 0);
    const TRect number = InkOf(Snapshot(edit_), clLime);

    edit_.SetUnit("MHz");
    const int width = MeasureText(edit_.GetFont(), "MHz").Width;
    EXPECT_EQ(RightMargin(), width);
    const TRect both = InkOf(Snapshot(edit_), clLime);
    // The right-aligned number moves left by exactly the unit's width, which leaves the unit at
    // the right edge.
    EXPECT_EQ(both.Left, number.Left - width);
    EXPECT_NEAR(both.Right, edit_.GetClientWidth(), InkSlack);
    EXPECT_FALSE(IsInvalid(edit_));

    edit_.SetUndefValue(888);
    edit_.SetDisplayUndefValueText(true);
    EXPECT_EQ(RightMargin(), 0);
    EXPECT_TRUE(InkOf(Snapshot(edit_), clLime).IsEmpty());

    edit_.SetDisplayUndefValueText(false);
    edit_.SetAlignment(taLeftJustify);
    EXPECT_EQ(RightMargin(), width);
    EXPECT_LT(InkOf(Snapshot(edit_), clLime).Left, 8);
}

} // namespace
} // namespace controls
