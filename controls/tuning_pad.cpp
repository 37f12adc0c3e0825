/*
 * Turns presses on a pad or on a row of buttons into signed steps, sent through `OnStep`. A press
 * fixes the sign, lets the move handler work out `step_`, starts the timer and fires at once; the
 * timer then repeats whatever `step_` holds, so dragging on the pad changes the step under way.
 * `EndPress` undoes a press, and every way out of one has to go through it. The child images keep
 * what is painted on them, so the handlers repaint just the parts that change.
 */
#include "controls/tuning_pad.h"

#include "controls/arithmetic.h"
#include "controls/frequency_text.h"
#include "controls/registration.h"
#include "forms/palette.h"

#include <string>

using namespace forms;

namespace controls {
namespace {

constexpr std::array<int, TmyTuningPad::ButtonCount> ButtonSteps{
    -10000, -6250, -5000, -1000, -100, -10, -1, 1, 10, 100, 1000, 5000, 6250, 10000};

/// From the centre outwards.
constexpr std::array ZoneSteps{0,     1,     10,    100,   1000,  5000,   6250,   10000,
                               12500, 20000, 25000, 30000, 50000, 100000, 1000000};
constexpr int ZoneCount = ZoneSteps.size();
constexpr int LastZone = ZoneCount - 1;

// The mouse handlers tell the pad from the buttons by tag, and a button's tag less
// `FirstButtonTag` is its index in `ButtonSteps`.
constexpr int PadTag = 1;
constexpr int FirstButtonTag = 100;

bool IsLabelled(int zone)
{
    // These are the steps of 1000, 10,000 and 50,000 Hz, which the ruler can write as whole
    // kilohertz.
    return zone == 4 || zone == 7 || zone == 12;
}

/// Leaves the brush in that colour, as the background of texts.
void Fill(TmyImage& image, TColor color)
{
    image.GetCanvas().Brush = {color};
    image.GetCanvas().FillRect(image.GetBitmap().GetRect());
}

void WriteCentred(TCanvas& canvas, int centre, std::string_view text)
{
    canvas.TextOut(centre - canvas.TextWidth(text) / 2, 0, text);
}

void ConfinePointer(const TControl& control)
{
    // `ClipCursor` takes screen coordinates, and its limit lasts until `EndPress` lifts it.
    const TPoint corner = control.ClientToScreen({});
    const RECT area = control.GetClientRect().Moved(corner.X, corner.Y).ToNative();
    ClipCursor(&area);
}

} // namespace

TmyTuningPad::TmyTuningPad()
    : ruler_(Add<TmyImage>({})), pad_(AddTarget(PadTag)), stepLabel_(Add<TmyImage>({})),
      timer_(
          delay_, [this] { FOnTimer(); }, false)
{
    // Filled before the colours and the size are set, because `DrawBackground` and `SetBounds` use
    // every entry.
    for (int i = 0; i < ButtonCount; ++i)
        buttons_[i] = &AddTarget(FirstButtonTag + i);
    SetFontColor(clYellow);
    SetColor(Grey(64));
    SetSize(200, 100);
}

TmyTuningPad::~TmyTuningPad()
{
    // Otherwise the pointer could stay confined after the control has gone.
    EndPress();
}

TmyImage& TmyTuningPad::AddTarget(int tag)
{
    auto& image = Add<TmyImage>({});
    image.Tag = tag;
    image.OnMouseDown = [this, &image](TMouseButton button, TShiftState, int x, int) {
        FOnMouseDown(image, button, x);
    };
    image.OnMouseMove = [this, &image](TShiftState, int x, int) { FOnMouseMove(image, x); };
    image.OnMouseUp = [this, &image](TMouseButton, TShiftState, int x, int) { FOnMouseUp(image, x); };
    image.OnLeaveOver = [this, &image] { FLeaveTunNotify(image); };
    return image;
}

void TmyTuningPad::SetPadColor(TColor color)
{
    padColor_ = color;
    DrawBackground();
}

void TmyTuningPad::SetTicksColor(TColor color)
{
    ticksColor_ = color;
    DrawBackground();
}

void TmyTuningPad::SetBarsColor(TColor color)
{
    barsColor_ = color;
    DrawBackground();
}

/// From the centre to the outermost tick.
int TmyTuningPad::ZoneSpan() const
{
    // Dividing first makes the span a multiple of the zone count: a width of 200 gives 100 / 15 =
    // 6, and so 90. Below a width of 30 it is 0.
    return GetWidth() / 2 / ZoneCount * ZoneCount;
}

int TmyTuningPad::GetStep(int x) const
{
    const int span = ZoneSpan();
    if (span == 0)
        return 0;

    const int64_t offset = int64_t{x} - GetWidth() / 2;
    // Rounds to the nearest tick of the ruler. With a width of 200, column 150 is 50 off the
    // centre: (50 * 14 + 45) / 90 is zone 8, a step of 12,500. Columns beyond the last tick keep
    // the last zone.
    const int step = ZoneSteps[std::min<int64_t>((std::abs(offset) * LastZone + span / 2) / span, LastZone)];
    return (offset < 0) != reverse_ ? -step : step;
}

void TmyTuningPad::SetBounds(int left, int top, int width, int height)
{
    // The base class may run handlers that destroy this control, so `self` is tested before any
    // member is used.
    const Watch self(this);
    TWinControl::SetBounds(left, top, width, height);
    if (!self || GetBounds().ToRect().IsEmpty())
        return;

    // A font height may be negative. Narrowing it first keeps `abs` and the sums below from
    // overflowing.
    const int fontHeight = std::abs(Saturated<int16_t>(GetFont().Height));
    const int rulerHeight = fontHeight + 5;
    const int labelHeight = fontHeight + 2;
    const int pitch = GetWidth() / ButtonCount < 3 ? 4 : GetWidth() / ButtonCount;
    // The rows are stacked from both ends and the pad gets what is left. At 200 by 100 with a font
    // height of 13, the ruler takes 18 rows, the label 15 and the buttons 14, which leaves 53.
    const int labelTop = GetHeight() - pitch - labelHeight;

    ruler_.SetBounds(0, 0, GetWidth(), rulerHeight);
    pad_.SetBounds(0, rulerHeight, GetWidth(), labelTop - rulerHeight);
    stepLabel_.SetBounds(0, labelTop, GetWidth(), labelHeight);
    const int margin = (GetWidth() - ButtonCount * pitch) / 2;
    for (int i = 0; i < ButtonCount; ++i)
        buttons_[i]->SetBounds(margin + pitch * i + 2, labelTop + labelHeight + 3, pitch - 4, pitch - 4);
    DrawBackground();
}

void TmyTuningPad::WndProc(TMessage& message)
{
    const Watch self(this);
    TWinControl::WndProc(message);
    if (!self)
        return;

    switch (message.Msg)
    {
    case CM_COLORCHANGED:
    case CM_FONTCHANGED:
        return DrawBackground();
    case CM_ENABLEDCHANGED:
    case CM_VISIBLECHANGED:
        return EndPress(); // The release would not arrive.
    }
}

void TmyTuningPad::DrawBackground()
{
    DrawRuler();
    Fill(pad_, padColor_);
    Fill(stepLabel_, GetColor());
    for (TmyImage* button : buttons_)
        Fill(*button, barsColor_);
    Invalidate();
}

void TmyTuningPad::DrawRuler()
{
    Fill(ruler_, GetColor());
    TCanvas& canvas = ruler_.GetCanvas();
    canvas.Pen.Color = ticksColor_;
    canvas.Font = GetFont();

    const int centre = GetWidth() / 2;
    const int bottom = ruler_.GetHeight();
    for (int zone = 0; zone < ZoneCount; ++zone)
    {
        // The inverse of `GetStep`: with a span of 90, zone 4 lies 25 columns out, and `GetStep`
        // turns 25 columns back into zone 4.
        const int distance = zone * ZoneSpan() / LastZone;
        const int length = zone == 0 || IsLabelled(zone) ? 5 : 2;
        for (const int x : {centre - distance, centre + distance})
            canvas.Line(x, bottom, x, bottom - length);
        if (IsLabelled(zone))
        {
            const std::string kilohertz = std::to_string(ZoneSteps[zone] / 1000);
            WriteCentred(canvas, centre + distance, "+" + kilohertz);
            WriteCentred(canvas, centre - distance, "-" + kilohertz);
        }
    }
    WriteCentred(canvas, centre, "0 kHz");
}

void TmyTuningPad::DrawCur(TColor color)
{
    // Drawing in the pad's own colour erases the line, so that has to happen before `cursorX_`
    // changes.
    pad_.GetCanvas().Pen.Color = color;
    pad_.GetCanvas().Line(cursorX_, 0, cursorX_, pad_.GetHeight());
}

void TmyTuningPad::DrawStepLabel(int centre)
{
    Fill(stepLabel_, GetColor());
    TCanvas& canvas = stepLabel_.GetCanvas();
    canvas.Font = GetFont();

    // Both signs end where the wider one does, so the digits stand still when the sign changes.
    const std::string size = Freq2str(std::abs(step_));
    const std::string text = (step_ < 0 ? "-" : "+") + size;
    const int room = canvas.TextWidth("+" + size);
    // Keeps the text inside the control: with a width of 200 and a room of 60, the centre stays
    // between 30 and 170.
    centre = std::min(std::max(centre, room / 2), GetWidth() - room / 2);
    canvas.TextOut(centre - room / 2 + room - canvas.TextWidth(text), 0, text);
}

void TmyTuningPad::FOnMouseDown(TmyImage& target, TMouseButton button, int x)
{
    if (button == mbMiddle)
        return;

    // Both flags come before the call below, which takes the sign from one and the highlight from
    // the other.
    reverse_ = button == mbRight;
    pressed_ = true;
    FOnMouseMove(target, x);

    // Kept for the whole press, so that a new interval waits for the next one.
    pressInterval_ = interval_;
    timer_.SetInterval(delay_);
    timer_.Restart();
    // The handler may end the press, for example by disabling the control. Confining the pointer
    // after that would leave it trapped, with no `EndPress` to come.
    if (Fire(OnStep, step_) && pressed_)
        ConfinePointer(target);
}

void TmyTuningPad::FOnMouseMove(TmyImage& target, int x)
{
    const TColor highlight = pressed_ ? clRed : clGreen;
    if (target.Tag == PadTag)
    {
        DrawCur(padColor_);
        cursorX_ = x;
        DrawCur(highlight);
        step_ = GetStep(x);
        DrawStepLabel(x);
    }
    else
    {
        const int step = ButtonSteps[target.Tag - FirstButtonTag];
        step_ = reverse_ ? -step : step;
        Fill(target, highlight);
        DrawStepLabel(target.GetLeft() + target.GetWidth() / 2);
    }
}

void TmyTuningPad::FOnMouseUp(TmyImage& target, int x)
{
    // Ended first, so the target is repainted as merely hovered over, with the sign no longer
    // turned round.
    EndPress();
    FOnMouseMove(target, x);
}

void TmyTuningPad::FLeaveTunNotify(TmyImage& target)
{
    // The right button does not capture the mouse. Once another window has freed the pointer, its release
    // would go elsewhere and the steps would never stop.
    if (reverse_)
        EndPress();

    Fill(stepLabel_, GetColor());
    if (target.Tag == PadTag)
    {
        DrawCur(padColor_);
        cursorX_ = -1;
    }
    else
        Fill(target, barsColor_);
}

void TmyTuningPad::FOnTimer()
{
    // The first tick comes after the delay; from then on the shorter or longer interval of this
    // press applies.
    if (Fire(OnStep, step_))
        timer_.SetInterval(pressInterval_);
}

void TmyTuningPad::EndPress()
{
    // The pointer's limits are shared by the whole desktop, so they are lifted only if a press was
    // under way.
    if (std::exchange(pressed_, false))
        ClipCursor(nullptr);
    timer_.SetEnabled(false);
    reverse_ = false;
}

void RegisterTuningPad(TPalette& palette)
{
    palette.Register<TmyTuningPad>(StPage, "TmyTuningPad");
}

} // namespace controls
