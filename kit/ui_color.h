#pragma once
// UI_Color: red, green and blue, each on a scale of 0 to 255.

#include "cl_object.h"

enum UI_StandardColor { UI_Black, UI_White };

// A colour from red, green and blue fractions in 0..1, each held on a 0..255
// scale as trunc(fraction * 255).
class UI_Color : public CL_Object {
public:
    UI_Color() = default; // black
    UI_Color(double red, double green, double blue);
    UI_Color(UI_StandardColor standard);

    int Red() const { return red; }
    int Green() const { return green; }
    int Blue() const { return blue; }
    bool operator==(const UI_Color& o) const
    {
        return red == o.red && green == o.green && blue == o.blue;
    }
    const char* ClassName() const override { return "UI_Color"; }

private:
    int red = 0;
    int green = 0;
    int blue = 0;
};
