// Tests of the drawing surface: fonts, text placement, fills and outlines.
#include "qt_convert.h"
#include "test_view.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QPainter>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Draws on a TestView's surface and checks the picture pixel by pixel in the image that Backing()
// returns. A test takes DrawingSurface(), sets pen, brush or font, draws, and hands the surface
// back with ReleaseDrawingSurface(). The fixture first paints the 400 by 200 area blue, so InkOn
// can find text as whatever is not that blue. Text is judged by the bounds of its ink and also
// against a picture painted directly with QPainter.
const UI_Color BLUE(0, 0, 1);
const UI_Color RED(1, 0, 0);
// BLUE as it reads back from a pixel. The two must change together, or Write would take the whole
// background for ink.
const QRgb BLUE_RGB = qRgb(0, 0, 255);

// Columns and rows of the pixels that differ from the background.
struct Ink {
    // The bounds start inside out, the minima at 1048576 and the maxima at -1, so the first pixel
    // found sets all four. They are inclusive, and mean nothing while Any() is false.
    int left = 1 << 20, right = -1, top = 1 << 20, bottom = -1;
    bool Any() const { return right >= 0; }
};

// Compares exact colours, so a faint blended pixel at the edge of a letter counts as ink too.
Ink InkOn(const QImage& image, QRgb background)
{
    Ink ink;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) != background) {
                ink.left = std::min(ink.left, x);
                ink.right = std::max(ink.right, x);
                ink.top = std::min(ink.top, y);
                ink.bottom = std::max(ink.bottom, y);
            }
        }
    }
    return ink;
}

class KitSurface : public testing::Test {
protected:
    void SetUp() override
    {
        view = std::make_unique<TestView>(nullptr, UI_Rectangle(100, 100, 400, 200));
        Clear();
    }
    void Clear()
    {
        UI_DrawingSurface& s = view->DrawingSurface();
        s.ColorRect(UI_Rectangle(0, 0, 400, 200), BLUE);
        view->ReleaseDrawingSurface();
    }
    // Clears first, so the bounds cover this text alone and nothing from an earlier call. Without
    // ink the result answers false to Any(), so a test should ask that before it relies on the
    // bounds.
    Ink Write(const char* text, const UI_Rectangle& r, int alignment, int points = 20)
    {
        Clear();
        UI_DrawingSurface& s = view->DrawingSurface();
        s.Pen().Color(UI_Color(UI_White));
        s.Font() = UI_FontDesc("Helv", points, 0);
        s.WriteString(text, r, alignment);
        view->ReleaseDrawingSurface();
        return InkOn(view->Backing(), BLUE_RGB);
    }
    int Ascent(int points)
    {
        // Goes through the same font mapping that the tests check, so the expected baseline
        // follows the installed font instead of a fixed number.
        return QFontMetrics(ToQFont(UI_FontDesc("Helv", points, 0))).ascent();
    }

    std::unique_ptr<TestView> view;
};

} // namespace

TEST_F(KitSurface, TypefacesMapOntoInstalledFamilies)
{
    // QFontInfo names the font that Qt really picked, not the one asked for, so these checks need
    // the DejaVu fonts installed.
    EXPECT_EQ(QFontInfo(ToQFont(UI_FontDesc("Helv", 12, 0))).family(), "DejaVu Sans");
    EXPECT_EQ(QFontInfo(ToQFont(UI_FontDesc("Tms Rmn", 12, 0))).family(), "DejaVu Serif");
    EXPECT_EQ(QFontInfo(ToQFont(UI_FontDesc("System Proportional", 10, 0))).family(),
              "DejaVu Sans");
}

TEST_F(KitSurface, TextHangsFromTheTopEdgeAndIsAligned)
{
    const UI_Rectangle r(50, 40, 300, 60);
    const Ink left = Write("HHH", r, UI_AlignLeft);
    ASSERT_TRUE(left.Any());
    EXPECT_GE(left.left, 50);
    // Leaves a few columns for the blank margin that a letter has on its left side.
    EXPECT_LE(left.left, 54);
    // "H" stands on the baseline, which lies one ascent below the top edge.
    EXPECT_EQ(left.bottom, 40 + Ascent(20) - 1);
    EXPECT_GE(left.top, 40);

    const Ink right = Write("HHH", r, UI_AlignRight);
    // The rectangle covers columns 50 to 349, since 50 + 300 - 1 = 349; the last column is
    // inclusive.
    EXPECT_LE(right.right, 349);
    EXPECT_GE(right.right, 345);
    EXPECT_EQ(right.bottom, left.bottom);

    const Ink centred = Write("HHH", r, UI_AlignCenter);
    const int gapLeft = centred.left - 50;
    const int gapRight = 349 - centred.right;
    // Letter margins and the halving of an odd remainder can shift the ink by a pixel or so.
    EXPECT_LE(std::abs(gapLeft - gapRight), 2);
    // Equal gaps alone would also fit text that fills the rectangle; a wide gap shows that it
    // stands in the middle.
    EXPECT_GT(gapLeft, 50);
}

TEST_F(KitSurface, TextIsCutAtTheLeftAndRightEdges)
{
    // The twenty letters are far wider than 80 pixels, and centring makes them overflow on both
    // sides, so one call tests both cuts.
    const Ink cut = Write("WWWWWWWWWWWWWWWWWWWW", UI_Rectangle(100, 40, 80, 30), UI_AlignCenter);
    ASSERT_TRUE(cut.Any());
    EXPECT_GE(cut.left, 100);
    EXPECT_LE(cut.right, 179);
    // The checks above keep ink inside columns 100 to 179; these two show that it reaches both
    // edges, so the text was cut and not made smaller.
    EXPECT_LE(cut.left, 101);
    EXPECT_GE(cut.right, 178);
}

TEST_F(KitSurface, TextLeavesTheBackgroundBehindItAlone)
{
    Clear();
    UI_DrawingSurface& s = view->DrawingSurface();
    s.ColorRect(UI_Rectangle(0, 0, 200, 200), RED); // left half red, right half blue
    s.Pen().Color(UI_Color(UI_White));
    s.Font() = UI_FontDesc("Tms Rmn", 12, 0);
    // The rectangle spans columns 150 to 349 and so crosses from red to blue at column 200; a
    // filled box behind the text would show on either side.
    s.WriteString("ab", UI_Rectangle(150, 50, 200, 40), UI_AlignLeft);
    view->ReleaseDrawingSurface();
    const QImage& image = view->Backing();
    // The three points lie inside the text rectangle but clear of the letters, so each must keep
    // the colour it had.
    EXPECT_EQ(image.pixel(190, 85), qRgb(255, 0, 0));
    EXPECT_EQ(image.pixel(300, 85), BLUE_RGB);
    EXPECT_EQ(image.pixel(151, 51), qRgb(255, 0, 0));
}

TEST_F(KitSurface, NoTextAtPointSizeZero)
{
    EXPECT_FALSE(Write("HHH", UI_Rectangle(50, 40, 300, 60), UI_AlignLeft, 0).Any());
}

TEST_F(KitSurface, ColorRectLeavesPenAndBrushAlone)
{
    UI_DrawingSurface& s = view->DrawingSurface();
    s.Pen().Color(UI_Color(1, 1, 0));
    s.Brush().Pattern(2);
    s.Brush().Color(UI_Color(0, 1, 1));
    s.ColorRect(UI_Rectangle(10, 10, 50, 50), RED);
    EXPECT_EQ(s.Pen().Color(), UI_Color(1, 1, 0));
    EXPECT_EQ(s.Brush().Color(), UI_Color(0, 1, 1));
    EXPECT_EQ(s.Brush().Pattern(), 2);
    // The getters could still answer correctly while the painting used other colours, so a line
    // and an ellipse are drawn as well.
    s.DrawLine(UI_Point(0, 100), UI_Point(100, 100));
    s.FillEllipse(UI_Rectangle(200, 50, 40, 40));
    view->ReleaseDrawingSurface();
    const QImage& image = view->Backing();
    EXPECT_EQ(image.pixel(30, 30), qRgb(255, 0, 0));
    EXPECT_EQ(image.pixel(50, 100), qRgb(255, 255, 0));
    // The centre of the ellipse: 200 + 20 across and 50 + 20 down.
    EXPECT_EQ(image.pixel(220, 70), qRgb(0, 255, 255));
}

TEST_F(KitSurface, EllipsesAreExactColoursAndHollowBrushFillsNothing)
{
    UI_DrawingSurface& s = view->DrawingSurface();
    s.Brush().Pattern(1);
    s.Brush().Color(RED);
    s.FillEllipse(UI_Rectangle(48, 28, 24, 24));
    // Pattern 1 is the hollow brush, so the centre (60, 40) stays blue in spite of the red colour;
    // pattern 2 then fills it.
    EXPECT_EQ(view->Backing().pixel(60, 40), BLUE_RGB);
    s.Brush().Pattern(2);
    s.FillEllipse(UI_Rectangle(48, 28, 24, 24));
    s.Pen().Color(UI_Color(UI_White));
    s.OutlineEllipse(UI_Rectangle(48, 28, 24, 24));
    view->ReleaseDrawingSurface();
    const QImage& image = view->Backing();
    EXPECT_EQ(image.pixel(60, 40), qRgb(255, 0, 0));
    // The radius is 12, so the ring passes through 60 + 12 = 72, one column beyond the rectangle's
    // last column, 71.
    EXPECT_EQ(image.pixel(72, 40), qRgb(255, 255, 255)); // the ring at the radius
    EXPECT_EQ(image.pixel(48, 40), qRgb(255, 255, 255));
    EXPECT_EQ(image.pixel(74, 40), BLUE_RGB);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            // ASSERT stops at the first wrong pixel, where EXPECT would report every one of them.
            ASSERT_TRUE(p == BLUE_RGB || p == qRgb(255, 0, 0) || p == qRgb(255, 255, 255))
                << x << "," << y; // no blended colours
        }
    }
}

// The surface lays a text out once and keeps it; what it draws is what Qt's
// own drawText draws, at the size and place that its measure gives.
TEST_F(KitSurface, TextIsDrawnAsQtDrawsIt)
{
    struct TextCase {
        const char* typeface;
        int points;
        const char* text;
        int alignment;
    };
    const TextCase cases[] = {
        {"Helv", 4, "7", UI_AlignCenter},
        {"Helv", 16, "S", UI_AlignCenter},
        {"Helv", 64, "8", UI_AlignCenter},
        {"Tms Rmn", 18, "Satellites left to find: 4", UI_AlignLeft},
        {"Tms Rmn", 24, "Misses: 549", UI_AlignRight},
        {"Tms Rmn", 24, "Misses: 549", UI_AlignRight}, // again, from what was kept
        {"System Proportional", 10, "X-Size (1-25):", UI_AlignLeft},
    };
    const UI_Rectangle r(20, 30, 360, 120);
    for (const TextCase& c : cases) {
        Clear();
        UI_DrawingSurface& s = view->DrawingSurface();
        s.Pen().Color(UI_Color(UI_White));
        s.Font() = UI_FontDesc(c.typeface, c.points, 0);
        s.WriteString(c.text, r, c.alignment);
        view->ReleaseDrawingSurface();

        // Takes size and format from the backing image, because QImages that differ in either
        // compare as unequal.
        QImage expected(view->Backing().size(), view->Backing().format());
        expected.fill(BLUE_RGB);
        QPainter painter(&expected);
        const QFont font = ToQFont(UI_FontDesc(c.typeface, c.points, 0));
        const QFontMetrics metrics(font);
        const QString text = QString::fromUtf8(c.text);
        const int width = metrics.horizontalAdvance(text);
        // With a text 100 pixels wide, x is 20 for left, 20 + 360 - 100 = 280 for right and 20 +
        // 260 / 2 = 150 for centred.
        const int x = c.alignment == UI_AlignLeft    ? r.Left()
                      : c.alignment == UI_AlignRight ? r.Left() + r.Width() - width
                                                     : r.Left() + (r.Width() - width) / 2;
        painter.setFont(font);
        painter.setPen(Qt::white);
        // drawText at a point takes the baseline, while WriteString hangs text from the top edge,
        // so the ascent is added.
        painter.drawText(QPoint(x, r.Top() + metrics.ascent()), text);
        painter.end();
        EXPECT_EQ(view->Backing(), expected) << c.typeface << " " << c.points << " " << c.text;
    }
}

TEST_F(KitSurface, TextStillDrawsAfterTheFontDatabaseChanges)
{
    const UI_Rectangle r(20, 30, 360, 120);
    const Ink before = Write("Misses: 12", r, UI_AlignLeft);
    // A deep copy, because the second Write draws over the backing image.
    const QImage picture = view->Backing().copy();
    // Qt lets go of its loaded fonts; the kit's kept ones must follow.
    const int id =
        QFontDatabase::addApplicationFont("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf");
    // The DejaVu file must exist at the path above for the database to change; addApplicationFont
    // answers -1 when it cannot load a file.
    QFontDatabase::removeApplicationFont(id);
    const Ink after = Write("Misses: 12", r, UI_AlignLeft);
    ASSERT_TRUE(after.Any());
    EXPECT_EQ(view->Backing(), picture);
    EXPECT_EQ(after.right, before.right);
}
