// Colours from fractions and from the standard colours.
#include "ui_color.h"

namespace {

int Component(double fraction)
{
    return static_cast<int>(fraction * 255);
}

} // namespace

UI_Color::UI_Color(double red, double green, double blue)
    : red(Component(red)), green(Component(green)), blue(Component(blue))
{
}

UI_Color::UI_Color(UI_StandardColor standard)
{
    const int value = standard == UI_White ? 255 : 0;
    red = green = blue = value;
}
