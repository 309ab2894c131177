// The settings dialog on its own: its controls, the satellite bound and drags.
#include "game_settings.h"
#include "settings_controls.h"
#include "settings_dialog.h"
#include "shown_board.h"

#include <QFontInfo>

#include <functional>

namespace {

class SettingsDialogTest : public ShownBoard {
protected:
    // Opens a dialog on the record, lets act work on it, then presses OK.
    void RunDialog(GameSettings& record, const std::function<void(SettingsControls&)>& act)
    {
        // The dialog writes to the record through this pointer while it is open, so the record
        // must outlive it.
        auto* dialog = new SettingsDialog(window, &record);
        // Capturing by reference works because the step runs inside ExecuteModal, while the locals
        // of RunDialog still exist.
        ModalSteps steps({[&](QWidget* modal) {
            SettingsControls controls(modal);
            ASSERT_TRUE(controls.Complete());
            act(controls);
            controls.Press("OK");
        }});
        // 101 is the result that stands for OK.
        EXPECT_EQ(dialog->ExecuteModal(), 101);
        EXPECT_TRUE(steps.Done());
        // The controls belong to the dialog, so nothing found through SettingsControls may be used
        // after this.
        UI_Application::Instance()->Destroy(dialog);
    }
    static QString Caption(int bound) { return QString("Number of satellites (1-%1):").arg(bound); }
};

TEST_F(SettingsDialogTest, OpensWithTheCaptionsBarsAndValuesOfTheRecord)
{
    Show(FOUR_SATELLITES);
    GameSettings record(9, 7, 4);
    RunDialog(record, [](SettingsControls& c) {
        struct LabelCase {
            QLabel* label;
            const char* text;
            Qt::Alignment alignment;
        };
        // The upper limit of 32 comes from the size: 9 * 7 = 63, halved to 31 in whole numbers,
        // plus 1.
        const LabelCase labels[] = {
            {c.xCaption, "X-Size (1-25):", Qt::AlignLeft},
            {c.xValue, "9", Qt::AlignHCenter},
            {c.yCaption, "Y-Size (1-25):", Qt::AlignLeft},
            {c.yValue, "7", Qt::AlignHCenter},
            {c.countCaption, "Number of satellites (1-32):", Qt::AlignLeft},
            {c.countValue, "4", Qt::AlignHCenter},
        };
        for (const LabelCase& l : labels) {
            EXPECT_EQ(l.label->text(), l.text);
            // The mask drops the vertical part of the alignment, which the cases don't state.
            EXPECT_EQ(l.label->alignment() & Qt::AlignHorizontal_Mask, l.alignment) << l.text;
            EXPECT_EQ(l.label->font().pixelSize(), 10) << l.text; // one point, one pixel
            EXPECT_EQ(QFontInfo(l.label->font()).family(), "DejaVu Sans");
        }
        struct BarCase {
            QScrollBar* bar;
            int high;
            int value;
        };
        for (const BarCase& b :
             {BarCase{c.xBar, 25, 9}, BarCase{c.yBar, 25, 7}, BarCase{c.countBar, 32, 4}}) {
            EXPECT_EQ(b.bar->minimum(), 1);
            EXPECT_EQ(b.bar->maximum(), b.high);
            EXPECT_EQ(b.bar->value(), b.value);
        }
        struct ButtonCase {
            const char* text;
            QRect place;
        };
        for (const ButtonCase& b :
             {ButtonCase{"OK", {30, 310, 60, 30}}, ButtonCase{"Default", {120, 310, 60, 30}},
              ButtonCase{"Cancel", {210, 310, 60, 30}}}) {
            ASSERT_NE(c.Button(b.text), nullptr) << b.text;
            EXPECT_EQ(c.Button(b.text)->geometry(), b.place) << b.text;
        }
        EXPECT_EQ(c.dialog->geometry(), QRect(150, 150, 300, 360));
        // Equal smallest and largest sizes mean that the dialog can't be resized.
        EXPECT_EQ(c.dialog->minimumSize(), c.dialog->maximumSize());
    });
    EXPECT_EQ(record.x, 9);
    EXPECT_EQ(record.y, 7);
    EXPECT_EQ(record.count, 4);
}

TEST_F(SettingsDialogTest, TheBoundOnTheSatellitesFollowsColumnsAndRows)
{
    Show(FOUR_SATELLITES);
    struct Case {
        const char* name;
        GameSettings start;
        std::function<void(SettingsControls&)> moves;
        int x, y, count, bound;
    };
    using C = SettingsControls;
    // The bound is columns * rows / 2 + 1 in whole numbers, at most 127. For 4 x 7 that is 15, for
    // 25 x 6 it is 76. A count above a new bound is lowered to it.
    const Case cases[] = {
        {"columns 9 to 4 with 20 satellites",
         {9, 7, 20},
         [](C& c) { C::Arrows(c.xBar, -5); },
         4,
         7,
         15,
         15},
        {"and back to 9",
         {9, 7, 20},
         [](C& c) {
             // Passing through 4 columns lowers the count from 20 to 15. Going back to 9 raises
             // the bound to 32 again, but the count stays at 15.
             C::Arrows(c.xBar, -5);
             C::Arrows(c.xBar, 5);
         },
         9,
         7,
         15,
         32},
        {"1 x 1",
         {9, 7, 4},
         [](C& c) {
             // A page is 10, so one page back from 9 or from 7 stops at 1. The bound becomes 1 / 2
             // + 1 = 1 and takes the count from 4 to 1.
             C::Pages(c.xBar, -1);
             C::Pages(c.yBar, -1);
         },
         1,
         1,
         1,
         1},
        {"25 x 25",
         {9, 7, 4},
         [](C& c) {
             // Two pages would reach 29 and 27, so both bars stop at 25. The count bar must come
             // last, because its range grows with the other two; 13 pages from 4 already reach
             // 127.
             C::Pages(c.xBar, 2);
             C::Pages(c.yBar, 2);
             C::Pages(c.countBar, 20);
         },
         25,
         25,
         127,
         127},
        {"11 x 23",
         {9, 7, 4},
         [](C& c) {
             // 7 + 10 + 6 gives 23 rows. 11 * 23 = 253 gives 126 + 1 = 127, the largest bound
             // reached without the cap.
             C::Arrows(c.xBar, 2);
             C::Pages(c.yBar, 1);
             C::Arrows(c.yBar, 6);
             C::Pages(c.countBar, 20);
         },
         11,
         23,
         127,
         127},
        {"15 x 17",
         {9, 7, 4},
         [](C& c) {
             // 15 * 17 = 255 gives 127 + 1 = 128, the first value that the cap cuts to 127.
             C::Arrows(c.xBar, 6);
             C::Pages(c.yBar, 1);
             C::Pages(c.countBar, 20);
         },
         15,
         17,
         127,
         127},
        {"a page forward from 20 ends on 25",
         {20, 6, 4},
         [](C& c) { C::Pages(c.xBar, 1); },
         25,
         6,
         4,
         76},
        {"a page back from 6 ends on 1",
         {20, 6, 4},
         [](C& c) { C::Pages(c.yBar, -1); },
         20,
         1,
         4,
         11},
        {"arrows stop at the ends",
         {25, 1, 13},
         [](C& c) {
             // The three bars already stand at an end: 25 columns, 1 row, and 13 satellites, which
             // is the bound 25 / 2 + 1.
             C::Arrows(c.xBar, 1);
             C::Arrows(c.yBar, -1);
             C::Arrows(c.countBar, 2);
         },
         25,
         1,
         13,
         13},
    };
    for (const Case& k : cases) {
        // The dialog changes its record, so it works on a copy of the case's start.
        GameSettings record = k.start;
        RunDialog(record, [&](SettingsControls& c) {
            k.moves(c);
            // The controls are checked here while the dialog is still open; the record is checked
            // after OK.
            EXPECT_EQ(c.xValue->text(), QString::number(k.x)) << k.name;
            EXPECT_EQ(c.yValue->text(), QString::number(k.y)) << k.name;
            EXPECT_EQ(c.countValue->text(), QString::number(k.count)) << k.name;
            EXPECT_EQ(c.countCaption->text(), Caption(k.bound)) << k.name;
            EXPECT_EQ(c.countBar->maximum(), k.bound) << k.name;
            EXPECT_EQ(c.countBar->value(), k.count) << k.name;
            EXPECT_EQ(c.xBar->value(), k.x) << k.name;
            EXPECT_EQ(c.yBar->value(), k.y) << k.name;
        });
        EXPECT_EQ(record.x, k.x) << k.name;
        EXPECT_EQ(record.y, k.y) << k.name;
        EXPECT_EQ(record.count, k.count) << k.name;
    }
}

TEST_F(SettingsDialogTest, ADragUpdatesLabelsAndRecordAtEveryMove)
{
    Show(FOUR_SATELLITES);
    // 31 is one below the bound of 32 for 9 x 7, so losing a single column already lowers the
    // count: 8 * 7 / 2 + 1 = 29.
    GameSettings record(9, 7, 31);
    std::vector<int> columnsSeen;
    RunDialog(record, [&](SettingsControls& c) {
        const QPoint start = ScrollPart(c.xBar, QStyle::SC_ScrollBarSlider).center();
        PressAt(c.xBar, start);
        // Eight moves of 8 pixels to the left, all measured from the point of the press, with the
        // button held down.
        for (int dx = -8; dx >= -64; dx -= 8) {
            MoveTo(c.xBar, start + QPoint(dx, 0));
            const int x = c.xBar->value();
            const int bound = std::min(x * 7 / 2 + 1, 127);
            columnsSeen.push_back(x);
            EXPECT_EQ(record.x, x);
            EXPECT_EQ(c.xValue->text(), QString::number(x));
            EXPECT_EQ(c.countCaption->text(), Caption(bound));
            // This holds because the drag goes one way. If the columns grew again, the count would
            // stay at its lowest value while the bound rose.
            EXPECT_EQ(record.count, std::min(31, bound));
            EXPECT_EQ(c.countValue->text(), QString::number(record.count));
        }
        // The release is at the point of the last move, so it adds no further change.
        ReleaseAt(c.xBar, start + QPoint(-64, 0));
    });
    // Stops the test before back() could be called on an empty list.
    ASSERT_GE(columnsSeen.size(), 4u);
    EXPECT_LT(columnsSeen.back(), 9);
    for (std::size_t i = 1; i < columnsSeen.size(); ++i) {
        // Neighbouring moves may land on the same column, so equal values are allowed.
        EXPECT_LE(columnsSeen[i], columnsSeen[i - 1]);
    }
    EXPECT_EQ(record.x, columnsSeen.back());
}

} // namespace
