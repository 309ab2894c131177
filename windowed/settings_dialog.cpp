// The settings dialog: its controls, and scroll bars that write the record as they move.
#include "settings_dialog.h"

#include "game_settings.h"
#include "ui_label.h"
#include "ui_scrollbar.h"

#include <algorithm>

namespace {

// Serves both as the high end of the X and Y bars and as the limit printed in their captions, so
// the two stay in step.
constexpr int MAX_DIALOG_SIDE = 25;
// The board's own limit on satellites.
constexpr std::int32_t MAX_SATELLITES = 127;

// Holds just the buttons. The labels and bars are built in the constructor because their texts,
// ranges and positions depend on the record.
const UI_ViewDescriptor CHILD_TABLE[] = {
    {UI_PushButtonView, 101, 30, 310, 60, 30, 1, "OK", nullptr},
    {UI_PushButtonView, 103, 120, 310, 60, 30, 1, "Default", nullptr},
    {UI_PushButtonView, 102, 210, 310, 60, 30, 1, "Cancel", nullptr},
    {UI_EndOfTable, -1, 0, 0, 0, 0, 0, nullptr, nullptr},
};

// The ids match the three buttons in CHILD_TABLE, so Default closes the dialog just as OK and
// Cancel do. The -1 row ends the table.
const UI_CloserDescriptor CLOSER_TABLE[] = {
    {101, UI_Command},
    {102, UI_Command},
    {103, UI_Command},
    {-1, 0},
};

CL_String Decimal(long value)
{
    return CL_String(value, 1, ' ');
}

// Half the cells, rounded down, plus one, capped at the limit: 3 by 3 gives 5, while 25 by 25
// gives 313 and is cut to 127. For sides of at least 1 the result is at least 1, so the bar's
// range from 1 is never empty.
std::int32_t SatelliteBound(std::int32_t x, std::int32_t y)
{
    return std::min(x * y / 2 + 1, MAX_SATELLITES);
}

UI_Label* MakeLabel(UI_VisualObject* parent, const UI_Rectangle& shape, std::int32_t id,
                    const CL_String& text, int alignment)
{
    auto* label = new UI_Label(parent, shape, id);
    label->Title(text);
    label->Alignment(alignment);
    return label;
}

// The position is stored as an interval with equal ends, which is why the handlers read it back
// with Low().
UI_HScrollBar* MakeBar(SettingsDialog* dialog, const UI_Rectangle& shape, std::int32_t id,
                       bool (SettingsDialog::*handler)(), long high, long position)
{
    auto* bar = new UI_HScrollBar(dialog, shape, id);
    bar->ClientSet().Add(CL_Binding0<SettingsDialog>(dialog, handler));
    bar->Range(CL_Interval(1, high));
    bar->Model(CL_Interval(position, position));
    return bar;
}

CL_String SideCaption(const char* name)
{
    return CL_String(name) + "-Size (1-" + Decimal(MAX_DIALOG_SIDE) + "):";
}

CL_String CountCaption(std::int32_t bound)
{
    return CL_String("Number of satellites (1-") + Decimal(bound) + "):";
}

} // namespace

// Keeps the pointer, not a copy, so the record must outlive the dialog's use of it.
SettingsDialog::SettingsDialog(UI_VisualObject* parent, GameSettings* settings)
    : UI_Dialog(parent, CHILD_TABLE, UI_Rectangle(150, 150, 300, 360), CLOSER_TABLE, -1),
      settings(settings)
{
    Font() = UI_FontDesc("System Proportional", 10, 0);

    xCaption = MakeLabel(this, UI_Rectangle(50, 34, 200, 20), 20, SideCaption("X"), UI_AlignLeft);
    xBar = MakeBar(this, UI_Rectangle(50, 55, 200, 20), 10, &SettingsDialog::OnXChanged,
                   MAX_DIALOG_SIDE, settings->x);
    xValue =
        MakeLabel(this, UI_Rectangle(50, 76, 200, 20), 30, Decimal(settings->x), UI_AlignCenter);

    yCaption = MakeLabel(this, UI_Rectangle(50, 129, 200, 20), 21, SideCaption("Y"), UI_AlignLeft);
    yBar = MakeBar(this, UI_Rectangle(50, 150, 200, 20), 11, &SettingsDialog::OnYChanged,
                   MAX_DIALOG_SIDE, settings->y);
    yValue =
        MakeLabel(this, UI_Rectangle(50, 171, 200, 20), 31, Decimal(settings->y), UI_AlignCenter);

    // Must come before the count caption and bar, which both take their upper limit from it.
    maxSatellites = SatelliteBound(settings->x, settings->y);
    countCaption = MakeLabel(this, UI_Rectangle(50, 224, 200, 20), 22, CountCaption(maxSatellites),
                             UI_AlignLeft);
    countBar = MakeBar(this, UI_Rectangle(50, 245, 200, 20), 12, &SettingsDialog::OnCountChanged,
                       maxSatellites, settings->count);
    countValue = MakeLabel(this, UI_Rectangle(50, 266, 200, 20), 32, Decimal(settings->count),
                           UI_AlignCenter);
}

SettingsDialog::~SettingsDialog() = default;

// The new side is stored first, because OnCountChanged computes the satellite limit from the
// record.
bool SettingsDialog::OnXChanged()
{
    settings->x = static_cast<std::int16_t>(xBar->Model().Low());
    xValue->Title(Decimal(settings->x));
    return OnCountChanged();
}

bool SettingsDialog::OnYChanged()
{
    settings->y = static_cast<std::int16_t>(yBar->Model().Low());
    yValue->Title(Decimal(settings->y));
    return OnCountChanged();
}

// Also runs after either side changes, to refit the count to the new board.
bool SettingsDialog::OnCountChanged()
{
    settings->count = static_cast<std::int16_t>(countBar->Model().Low());
    maxSatellites = SatelliteBound(settings->x, settings->y);
    countBar->Range(CL_Interval(1, maxSatellites));
    countCaption->Title(CountCaption(maxSatellites));
    // Shrinking 10 by 10 to 5 by 10 lowers the limit from 51 to 26, so a count of 40 becomes 26.
    // The bar is moved too, since the next call reads the count from it. Enlarging the board again
    // does not bring back 40.
    if (settings->count > maxSatellites) {
        settings->count = static_cast<std::int16_t>(maxSatellites);
        countBar->Model(CL_Interval(settings->count, settings->count));
    }
    countValue->Title(Decimal(settings->count));
    return true;
}
