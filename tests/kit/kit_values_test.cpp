// Tests of the kit's values: rectangles, colours, strings, ellipses.
#include "cl_string.h"
#include "ui_color.h"
#include "ui_ellipse.h"
#include "ui_geometry.h"

#include <gtest/gtest.h>

// Pins the arithmetic of the kit's plain values: how a rectangle takes negative sides, how colour
// fractions become bytes, how numbers turn into text and back, and where an ellipse's outline
// lies.
TEST(KitRectangle, NegativeSidesAreHeldAsMagnitudesWithTheEdgeMoved)
{
    struct Case {
        UI_Rectangle given;
        int left, top, width, height;
    };
    // A negative side runs back from its edge and includes it: left 10 with width -5 covers
    // columns 6 to 10, so the left becomes 10 - 5 + 1 = 6. By the same rule a side of -1 leaves
    // the edge in place.
    const Case cases[] = {
        {UI_Rectangle(60, 433, 480, 46), 60, 433, 480, 46},
        {UI_Rectangle(0, 1, 0, -2), 0, 0, 0, 2},
        {UI_Rectangle(10, 20, -5, 3), 6, 20, 5, 3},
        {UI_Rectangle(10, 20, -1, -1), 10, 20, 1, 1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.given.Left(), c.left);
        EXPECT_EQ(c.given.Top(), c.top);
        EXPECT_EQ(c.given.Width(), c.width);
        EXPECT_EQ(c.given.Height(), c.height);
    }
}

TEST(KitColor, ComponentsAreTruncatedNotRounded)
{
    // 0.7 * 255 is 178.5 and 0.9 * 255 is 229.5; rounding up would give 179 and 230.
    const UI_Color status(0.7, 0.7, 0.9);
    EXPECT_EQ(status.Red(), 178);
    EXPECT_EQ(status.Green(), 178);
    EXPECT_EQ(status.Blue(), 229);
    const UI_Color background(0.25, 0, 0.5);
    EXPECT_EQ(background.Red(), 63);
    EXPECT_EQ(background.Green(), 0);
    EXPECT_EQ(background.Blue(), 127);
    EXPECT_EQ(UI_Color(UI_White), UI_Color(1, 1, 1));
    EXPECT_EQ(UI_Color(UI_Black), UI_Color(0, 0, 0));
}

TEST(KitString, NumbersAndLeadingIntegers)
{
    EXPECT_EQ(CL_String(42, 1, ' '), "42");
    EXPECT_EQ(CL_String(0, 1, ' '), "0");
    EXPECT_EQ(CL_String(-5, 1, ' '), "-5");
    // The second argument is a least width, filled on the left with the third; longer numbers are
    // not cut.
    EXPECT_EQ(CL_String(7, 3, ' '), "  7");
    EXPECT_EQ(CL_String("Misses: ") + CL_String(3, 1, ' '), "Misses: 3");
    EXPECT_EQ(CL_String(" 12, 12)").AsLong(), 12);
    EXPECT_EQ(CL_String("-7x").AsLong(), -7);
    // Text without a leading number gives 0, the same answer as a real zero.
    EXPECT_EQ(CL_String("x").AsLong(), 0);
    // Subs counts from 0, so 1 skips the bracket, and a length beyond the end takes what is there.
    EXPECT_EQ(CL_String("(9, 9)").Subs(1, 100).AsLong(), 9);
}

TEST(KitEllipse, HitTestHasThreeAnswers)
{
    const UI_Ellipse circle(UI_Rectangle(48, 28, 24, 24)); // centre (60, 40), radius 12
    ASSERT_EQ(circle.Center(), UI_Point(60, 40));
    EXPECT_EQ(circle.BoundingRectangle(), UI_Rectangle(48, 28, 24, 24));
    struct Case {
        UI_Point p;
        UI_HitTest answer;
    };
    // A distance of 11 is inside, exactly 12 is on the outline, 13 is outside. (69, 49) lies
    // within the bounding rectangle, but 81 + 81 = 162 exceeds 12 * 12 = 144.
    const Case cases[] = {
        {{60, 40}, UI_HitInside},    {{71, 40}, UI_HitInside},    {{60, 29}, UI_HitInside},
        {{72, 40}, UI_HitOnOutline}, {{48, 40}, UI_HitOnOutline}, {{60, 52}, UI_HitOnOutline},
        {{73, 40}, UI_HitOutside},   {{69, 49}, UI_HitOutside},   {{0, 0}, UI_HitOutside},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(circle.HitTest(c.p), c.answer) << c.p.XCoord() << "," << c.p.YCoord();
    }
}

TEST(KitEllipse, ZeroSizedEllipseHasNoInside)
{
    const UI_Ellipse dot(UI_Rectangle(7, 4, 0, 0));
    // Leaves open whether the single point counts as outline or outside.
    EXPECT_NE(dot.HitTest(UI_Point(7, 4)), UI_HitInside);
    EXPECT_EQ(dot.HitTest(UI_Point(8, 4)), UI_HitOutside);
}
