// An ellipse's bounds, its exact hit test in integers, and its drawing.
#include "ui_ellipse.h"

#include "ui_drawing.h"

UI_Ellipse::UI_Ellipse(const UI_Rectangle& bounds)
    : center(bounds.Left() + bounds.Width() / 2, bounds.Top() + bounds.Height() / 2),
      width(bounds.Width()), height(bounds.Height())
{
}

UI_Rectangle UI_Ellipse::BoundingRectangle() const
{
    return UI_Rectangle(center.XCoord() - width / 2, center.YCoord() - height / 2, width, height);
}

UI_HitTest UI_Ellipse::HitTest(const UI_Point& p) const
{
    // With the full width a, the full height b and the point's offset
    // (ox, oy) from the centre, the point is inside when
    // (2 ox / a)^2 + (2 oy / b)^2 < 1. Exactly, in integers: with dx = 2 ox
    // and dy = 2 oy, so that odd sizes keep their half pixel,
    // dx^2 b^2 + dy^2 a^2 against a^2 b^2.
    const long long a = width;
    const long long b = height;
    const long long dx = 2LL * (p.XCoord() - center.XCoord());
    const long long dy = 2LL * (p.YCoord() - center.YCoord());
    if (a == 0 || b == 0) {
        const bool onSegment = (a == 0 ? dx == 0 && dy * dy <= b * b : dy == 0 && dx * dx <= a * a);
        return onSegment ? UI_HitOnOutline : UI_HitOutside;
    }
    const long long lhs = dx * dx * b * b + dy * dy * a * a;
    const long long rhs = a * a * b * b;
    if (lhs < rhs) {
        return UI_HitInside;
    }
    return lhs == rhs ? UI_HitOnOutline : UI_HitOutside;
}

void UI_Ellipse::Fill(UI_DrawingSurface& s) const
{
    s.FillEllipse(BoundingRectangle());
}

void UI_Ellipse::DrawOn(UI_DrawingSurface& s, const UI_Point& offset) const
{
    UI_Rectangle r = BoundingRectangle();
    r.Origin(UI_Point(r.Left() + offset.XCoord(), r.Top() + offset.YCoord()));
    s.OutlineEllipse(r);
}
