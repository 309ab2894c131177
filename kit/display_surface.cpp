/*
 * Draws lines, filled rectangles, text and ellipses into a caller's image with a QPainter, and
 * keeps the bounding rectangle of what was touched. A drawing method sets the painter's pen, brush
 * or font from the surface's own as it needs them, paints, then hands its area to Touch. Finish
 * ends the painting and answers that rectangle, so it belongs after the last drawing call; the
 * image must live until then.
 */
#include "display_surface.h"

#include "qt_convert.h"

#include <QFontMetrics>
#include <QPen>
#include <QString>

namespace {

// Pattern 1 is the hollow brush; every other pattern fills.
constexpr int HOLLOW_PATTERN = 1;

} // namespace

UI_DisplaySurface::UI_DisplaySurface(QImage& image) : image(image), painter(&image)
{
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
}

UI_DisplaySurface::~UI_DisplaySurface()
{
    Finish();
}

QRect UI_DisplaySurface::Finish()
{
    // The destructor calls this too, so a painter already ended is left alone.
    if (painter.isActive()) {
        painter.end();
    }
    return dirty;
}

// Lines drawn leftwards or upwards give rectangles of negative size, hence normalized. Two distant
// touches also cover everything between them.
void UI_DisplaySurface::Touch(const QRect& r)
{
    // One pixel more on each side covers the outline's right and bottom
    // pixels.
    dirty |= r.normalized().adjusted(-1, -1, 1, 1);
}

QPen UI_DisplaySurface::OutlinePen()
{
    QPen pen(ToQColor(Pen().Color()));
    pen.setWidth(0); // cosmetic: one device pixel
    return pen;
}

void UI_DisplaySurface::DrawLine(const UI_Point& a, const UI_Point& b)
{
    const QPoint from(a.XCoord(), a.YCoord());
    const QPoint to(b.XCoord(), b.YCoord());
    painter.setPen(OutlinePen());
    painter.drawLine(from, to);
    Touch(QRect(from, to));
}

void UI_DisplaySurface::ColorRect(const UI_Rectangle& r, const UI_Color& c)
{
    painter.fillRect(ToQRect(r), ToQColor(c));
    Touch(ToQRect(r));
}

void UI_DisplaySurface::WriteString(const char* text, const UI_Rectangle& r, int alignment)
{
    const UI_FontDesc& desc = Font().Description();
    if (text == nullptr || desc.PointSize() <= 0) {
        return;
    }
    const QFont font = ToQFont(desc);
    const QFontMetrics metrics(font, &image);
    const QString line = QString::fromUtf8(text);
    const int width = metrics.horizontalAdvance(line);
    int x = r.Left();
    // Any other alignment starts at the left. In an r from 10 with width 100, a text 40 wide
    // starts at 70 when right-aligned and at 40 when centred.
    if (alignment == UI_AlignRight) {
        x = r.Left() + r.Width() - width;
    } else if (alignment == UI_AlignCenter) {
        x = r.Left() + (r.Width() - width) / 2;
    }
    // Cut at the left and right edges only: the line may reach below r.
    const QRect clip(r.Left(), r.Top() - metrics.height(), r.Width(),
                     r.Height() + 3 * metrics.height());
    // Keeps the clip and font set here from reaching later drawing calls.
    painter.save();
    painter.setClipRect(clip);
    painter.setFont(font);
    painter.setPen(ToQColor(Pen().Color()));
    // drawText takes the baseline, so the ascent is added to put the line's top at r's top.
    painter.drawText(QPoint(x, r.Top() + metrics.ascent()), line);
    painter.restore();
    Touch(clip);
}

void UI_DisplaySurface::FillEllipse(const UI_Rectangle& r)
{
    if (Brush().Pattern() == HOLLOW_PATTERN) {
        return;
    }
    painter.setPen(Qt::NoPen);
    painter.setBrush(ToQColor(Brush().Color()));
    painter.drawEllipse(ToQRect(r));
    Touch(ToQRect(r));
}

void UI_DisplaySurface::OutlineEllipse(const UI_Rectangle& r)
{
    painter.setPen(OutlinePen());
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(ToQRect(r));
    Touch(ToQRect(r));
}
