#pragma once
// Kit values as Qt values, for the kit's own sources.

#include "ui_color.h"
#include "ui_drawing.h"
#include "ui_geometry.h"

#include <QColor>
#include <QFont>
#include <QRect>

#include <vector>

inline QColor ToQColor(const UI_Color& c)
{
    return QColor(c.Red(), c.Green(), c.Blue());
}

inline QRect ToQRect(const UI_Rectangle& r)
{
    return QRect(r.Left(), r.Top(), r.Width(), r.Height());
}

inline UI_Rectangle ToUIRect(const QRect& r)
{
    return UI_Rectangle(r.left(), r.top(), r.width(), r.height());
}

// The installed family that serves a typeface name, with the description's
// point size taken as logical pixels. The style bits are not applied:
// every font is plain.
QFont ToQFont(const UI_FontDesc& desc);

// Maps the typeface names that views ask for onto installed families.
void InstallFontSubstitutes();
// The typeface names that InstallFontSubstitutes maps.
std::vector<const char*> SubstitutedTypefaces();
