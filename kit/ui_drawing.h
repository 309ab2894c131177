#pragma once
// Pens, brushes, fonts and the drawing surface on which views draw.

#include "cl_object.h"
#include "cl_string.h"
#include "ui_color.h"
#include "ui_geometry.h"

#include <functional>

class UI_Pen {
public:
    void Color(const UI_Color& c) { color = c; }
    const UI_Color& Color() const { return color; }

private:
    UI_Color color{UI_Black};
};

// Pattern 1, the default, is hollow and leaves fills out; any other, such as 2,
// fills solidly.
class UI_Brush {
public:
    void Pattern(int p) { pattern = p; }
    int Pattern() const { return pattern; }
    void Color(const UI_Color& c) { color = c; }
    const UI_Color& Color() const { return color; }

private:
    int pattern = 1;
    UI_Color color{UI_White};
};

// Typeface names are mapped onto installed families: "Helv" and "System
// Proportional" to a sans-serif, "Tms Rmn" to a serif. The style is kept,
// but texts are drawn plain whatever it is.
class UI_FontDesc {
public:
    UI_FontDesc() = default;
    UI_FontDesc(const char* typeface, int pointSize, int style)
        : typeface(typeface), pointSize(pointSize), style(style)
    {
    }
    const CL_String& TypeFace() const { return typeface; }
    int PointSize() const { return pointSize; }
    int Style() const { return style; }
    bool operator==(const UI_FontDesc& o) const
    {
        return pointSize == o.pointSize && style == o.style && typeface == o.typeface;
    }

private:
    CL_String typeface{"System Proportional"};
    int pointSize = 10;
    int style = 0;
};

class UI_Font {
public:
    UI_Font& operator=(const UI_FontDesc& d)
    {
        desc = d;
        if (changed) {
            changed();
        }
        return *this;
    }
    const UI_FontDesc& Description() const { return desc; }
    // For the kit: called after every assignment of a description.
    void OnChange(std::function<void()> callback) { changed = std::move(callback); }

private:
    UI_FontDesc desc;
    std::function<void()> changed;
};

enum UI_TextAlignment { UI_AlignLeft = 0, UI_AlignRight = 1, UI_AlignCenter = 2 };

// Draws in the coordinates of a view's client area with its pen, brush and
// font, each keeping its setting until set again.
class UI_DrawingSurface : public CL_Object {
public:
    UI_Pen& Pen() { return pen; }
    UI_Brush& Brush() { return brush; }
    UI_Font& Font() { return font; }

    virtual void DrawLine(const UI_Point& a, const UI_Point& b) = 0;
    // Fills the rectangle; pen and brush stay as they were.
    virtual void ColorRect(const UI_Rectangle& r, const UI_Color& c) = 0;
    // One line in the pen colour, its top (the ascender line) on r's top
    // edge, aligned by UI_TextAlignment, cut at r's left and right edges;
    // the background behind the glyphs is untouched.
    virtual void WriteString(const char* text, const UI_Rectangle& r, int alignment) = 0;
    // The ellipse inscribed in r, filled in the brush colour (when the
    // brush's pattern fills), or outlined in the pen colour.
    virtual void FillEllipse(const UI_Rectangle& r) = 0;
    virtual void OutlineEllipse(const UI_Rectangle& r) = 0;
    const char* ClassName() const override { return "UI_DrawingSurface"; }

private:
    UI_Pen pen;
    UI_Brush brush;
    UI_Font font;
};
