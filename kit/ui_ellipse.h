#pragma once
// UI_Ellipse: an ellipse given by its bounding rectangle, hit-tested and drawn.

#include "cl_object.h"
#include "ui_geometry.h"

class UI_DrawingSurface;

enum UI_HitTest { UI_HitOutside, UI_HitOnOutline, UI_HitInside };

class UI_Ellipse : public CL_Object {
public:
    // Centre (left + width / 2, top + height / 2); the rectangle's size.
    explicit UI_Ellipse(const UI_Rectangle& bounds);

    UI_Point Center() const { return center; }
    int Width() const { return width; }
    int Height() const { return height; }
    // (centre x - width / 2, centre y - height / 2, width, height).
    UI_Rectangle BoundingRectangle() const;
    // Inside: nearer the centre than the outline in the point's direction.
    // An ellipse without width or without height has no inside.
    UI_HitTest HitTest(const UI_Point& p) const;

    void Fill(UI_DrawingSurface& s) const;
    void DrawOn(UI_DrawingSurface& s, const UI_Point& offset) const;
    const char* ClassName() const override { return "UI_Ellipse"; }

private:
    UI_Point center;
    int width;
    int height;
};
