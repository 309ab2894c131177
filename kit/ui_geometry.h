#pragma once
// Points and rectangles in window coordinates.

#include "cl_object.h"

// Window coordinates: integer pixels, origin top-left, y growing downwards.

class UI_Point {
public:
    constexpr UI_Point() = default;
    constexpr UI_Point(int x, int y) : x(x), y(y) {}
    constexpr int XCoord() const { return x; }
    constexpr int YCoord() const { return y; }
    constexpr bool operator==(const UI_Point&) const = default;

private:
    int x = 0;
    int y = 0;
};

class UI_Rectangle : public CL_Object {
public:
    UI_Rectangle() = default;
    // A negative width (height) is held as its magnitude, the left (top)
    // edge moved left (up) by that magnitude less one.
    UI_Rectangle(int left, int top, int width, int height);

    int Left() const { return left; }
    int Top() const { return top; }
    int Width() const { return width; }
    int Height() const { return height; }
    int Right() const { return left + width - 1; }
    int Bottom() const { return top + height - 1; }
    UI_Point Origin() const { return UI_Point(left, top); }
    // Moves the top-left corner; width and height stay.
    void Origin(const UI_Point& p);

    bool operator==(const UI_Rectangle& o) const
    {
        return left == o.left && top == o.top && width == o.width && height == o.height;
    }
    const char* ClassName() const override { return "UI_Rectangle"; }

private:
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};
