// Tests of the label: place, text shown as it is, alignment.
#include "test_view.h"
#include "ui_label.h"

#include <QLabel>

#include <gtest/gtest.h>

namespace {

// Checks a UI_Label from two sides: the kit's own accessors and the QLabel that Widget() returns,
// which must agree. In each test the parent view is declared before the label, so on the stack the
// label is destroyed first.
TEST(KitLabelTest, ShowsItsTitleAtOnceAtItsPlace)
{
    TestView parent;
    UI_Label label(&parent, UI_Rectangle(50, 76, 200, 20), 30);
    auto* qt = qobject_cast<QLabel*>(label.Widget());
    ASSERT_NE(qt, nullptr);
    EXPECT_EQ(qt->parentWidget(), parent.Widget());
    EXPECT_EQ(qt->geometry(), QRect(50, 76, 200, 20));
    EXPECT_EQ(label.ViewId(), 30);
    label.Title("X-Size (1-25):");
    EXPECT_EQ(qt->text(), "X-Size (1-25):");
    // With Qt's automatic text format this would show as a bold 15, so the tags must stay part of
    // the text.
    label.Title("<b>15</b>");
    EXPECT_EQ(qt->text(), "<b>15</b>");
    EXPECT_EQ(qt->textFormat(), Qt::PlainText);
}

TEST(KitLabelTest, AlignsLeftRightOrCentredAndRefusesOtherValues)
{
    TestView parent;
    UI_Label label(&parent, UI_Rectangle(0, 0, 100, 20), 1);
    auto* qt = qobject_cast<QLabel*>(label.Widget());
    EXPECT_EQ(label.Alignment(), 2);
    // alignment() also carries vertical flags, so the mask keeps the horizontal part alone.
    EXPECT_EQ(qt->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    struct Case {
        int value;
        bool accepted;
        int kept;
        Qt::Alignment shown;
    };
    // The rows share one label, so their order matters: 3 follows 0 and must leave 0 in place, and
    // -1 follows 1 and must leave 1.
    const Case cases[] = {
        {0, true, 0, Qt::AlignLeft},    {3, false, 0, Qt::AlignLeft},
        {1, true, 1, Qt::AlignRight},   {-1, false, 1, Qt::AlignRight},
        {2, true, 2, Qt::AlignHCenter},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(label.Alignment(c.value), c.accepted) << c.value;
        EXPECT_EQ(label.Alignment(), c.kept) << c.value;
        EXPECT_EQ(qt->alignment() & Qt::AlignHorizontal_Mask, c.shown) << c.value;
    }
}

} // namespace
