#pragma once
// The drawing surface that paints into a view's backing image.

#include "ui_drawing.h"

#include <QImage>
#include <QPainter>
#include <QRect>
#include <QRegion>

// A drawing surface that paints into a view's backing image. Lines and
// ellipses are drawn without antialiasing, so pixels take the exact colours.
// Texts are drawn in the application's prepared fonts.
class UI_DisplaySurface : public UI_DrawingSurface {
public:
    explicit UI_DisplaySurface(QImage& image);
    ~UI_DisplaySurface() override;
    UI_DisplaySurface(const UI_DisplaySurface&) = delete;
    UI_DisplaySurface& operator=(const UI_DisplaySurface&) = delete;

    void DrawLine(const UI_Point& a, const UI_Point& b) override;
    void ColorRect(const UI_Rectangle& r, const UI_Color& c) override;
    void WriteString(const char* text, const UI_Rectangle& r, int alignment) override;
    void FillEllipse(const UI_Rectangle& r) override;
    void OutlineEllipse(const UI_Rectangle& r) override;
    const char* ClassName() const override { return "UI_DisplaySurface"; }

    // Ends the painting; answers the parts of the image that were drawn on.
    QRegion Finish();

private:
    QPen OutlinePen();
    void Touch(const QRect& r);

    QPainter painter;
    QRegion dirty;
};
