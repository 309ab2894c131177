// Rectangles given with negative sides.
#include "ui_geometry.h"

// A width of -3 at left 10 becomes width 3 at left 8, so Right() answers 10, the left edge that
// was given.
UI_Rectangle::UI_Rectangle(int left, int top, int width, int height)
    : left(left), top(top), width(width), height(height)
{
    if (this->width < 0) {
        this->width = -width;
        this->left -= this->width - 1;
    }
    if (this->height < 0) {
        this->height = -height;
        this->top -= this->height - 1;
    }
}

void UI_Rectangle::Origin(const UI_Point& p)
{
    left = p.XCoord();
    top = p.YCoord();
}
