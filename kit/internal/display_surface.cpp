// Drawing into a backing image with a QPainter, keeping the region touched.
#include "display_surface.h"

#include "font_cache.h"
#include "qt_convert.h"

#include <QPen>

namespace {

// Pattern 1 is the hollow brush; every other pattern fills.
constexpr int HOLLOW_PATTERN = 1;

} // namespace

UI_DisplaySurface::UI_DisplaySurface(QImage& image) : painter(&image)
{
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
}

UI_DisplaySurface::~UI_DisplaySurface()
{
    Finish();
}

QRegion UI_DisplaySurface::Finish()
{
    if (painter.isActive()) {
        painter.end();
    }
    return dirty;
}

void UI_DisplaySurface::Touch(const QRect& r)
{
    // One pixel more on each side covers the outline's right and bottom
    // pixels. A region, not a bounding rectangle: a click touches a circle
    // and the far-off status line, and only those are shown again.
    dirty += r.normalized().adjusted(-1, -1, 1, 1);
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
    if (text == nullptr || Font().Description().PointSize() <= 0) {
        return;
    }
    PreparedFont& font = ApplicationFonts().For(Font().Description());
    const LaidOutText& line = font.Layout(text);
    int x = r.Left();
    if (alignment == UI_AlignRight) {
        x = r.Left() + r.Width() - line.width;
    } else if (alignment == UI_AlignCenter) {
        x = r.Left() + (r.Width() - line.width) / 2;
    }
    // Cut at the left and right edges only: the line may reach below r.
    const int height = font.Metrics().height();
    const QRect clip(r.Left(), r.Top() - height, r.Width(), r.Height() + 3 * height);
    painter.setClipRect(clip);
    painter.setPen(ToQColor(Pen().Color()));
    const QPointF baseline(x, r.Top() + font.Metrics().ascent());
    for (const QGlyphRun& run : line.runs) {
        painter.drawGlyphRun(baseline, run);
    }
    painter.setClipping(false);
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
