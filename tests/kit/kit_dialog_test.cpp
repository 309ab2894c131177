// Tests of the dialog: frame, table buttons, closers, modality, font, destruction.
#include "real_input.h"
#include "test_view.h"
#include "ui_dialog.h"
#include "ui_label.h"

#include <QDialog>
#include <QFontInfo>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Each row gives the kind, the id, the place (x, y, width, height), a flag and the text. The flag
// shows in the focus policy: 1 gives StrongFocus, 0 gives ClickFocus. The UI_EndOfTable row ends
// the table.
const UI_ViewDescriptor BUTTONS[] = {
    {UI_PushButtonView, 7, 10, 300, 60, 30, 1, "Yes", nullptr},
    {UI_PushButtonView, 9, 100, 300, 60, 30, 1, "Maybe", nullptr},
    {UI_PushButtonView, 8, 190, 300, 60, 30, 0, "No", nullptr},
    {UI_EndOfTable, -1, 0, 0, 0, 0, 0, nullptr, nullptr},
};
// "Maybe" closes nothing.
const UI_CloserDescriptor CLOSERS[] = {{7, UI_Command}, {8, UI_Command}, {-1, 0}};

// Answers null both when the dialog has no child with this id and when that child's widget is not
// a push button.
QPushButton* Button(UI_Dialog* dialog, std::int32_t id)
{
    UI_VisualObject* child = dialog->Child(id);
    return child != nullptr ? qobject_cast<QPushButton*>(child->Widget()) : nullptr;
}

class KitDialogTest : public testing::Test {
protected:
    // The dialog is built but not shown; each test opens it itself. If the owner can't be shown,
    // the ASSERT ends the setup, GoogleTest skips the test body, and TearDown still deletes the
    // owner.
    void SetUp() override
    {
        owner = new TestView();
        ASSERT_TRUE(ShowAsRoot(owner));
        dialog = new UI_Dialog(owner, BUTTONS, UI_Rectangle(150, 150, 300, 360), CLOSERS, -1);
    }
    void TearDown() override
    {
        delete owner; // and the dialog with it, unless destroyed before
        // Lets Qt process pending events, deferred deletions included, so that nothing is left
        // over for the next test.
        QTest::qWait(0);
    }

    TestView* owner = nullptr;
    UI_Dialog* dialog = nullptr;
};

TEST_F(KitDialogTest, IsAFixedFrameAtItsShapeHoldingTheTablesButtons)
{
    QWidget* window = dialog->Widget();
    EXPECT_FALSE(window->isVisible());
    dialog->Title("Pick one");
    QRect geometry;
    Qt::WindowFlags flags;
    // The steps must be set up before ExecuteModal, which doesn't return until the dialog closes.
    // The step therefore has to end with a click on a closer, or the test would hang.
    ModalSteps steps({[&](QWidget* modal) {
        // Geometry and flags are copied while the dialog is open and compared after it has closed.
        geometry = modal->geometry();
        flags = modal->windowFlags();
        EXPECT_EQ(modal, window);
        EXPECT_EQ(modal->windowTitle(), "Pick one");
        // Equal minimum and maximum sizes are what keep the user from resizing the frame.
        EXPECT_EQ(modal->minimumSize(), QSize(300, 360));
        EXPECT_EQ(modal->maximumSize(), QSize(300, 360));
        Click(Button(dialog, 7));
    }});
    dialog->ExecuteModal();
    EXPECT_TRUE(steps.Done());
    EXPECT_EQ(geometry, QRect(150, 150, 300, 360));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint));

    struct Expected {
        std::int32_t id;
        QRect place;
        const char* text;
        Qt::FocusPolicy focus;
    };
    for (const Expected& e : {Expected{7, {10, 300, 60, 30}, "Yes", Qt::StrongFocus},
                              Expected{9, {100, 300, 60, 30}, "Maybe", Qt::StrongFocus},
                              Expected{8, {190, 300, 60, 30}, "No", Qt::ClickFocus}}) {
        QPushButton* button = Button(dialog, e.id);
        ASSERT_NE(button, nullptr) << e.id;
        EXPECT_EQ(button->parentWidget(), window);
        EXPECT_EQ(button->geometry(), e.place);
        EXPECT_EQ(button->text(), e.text);
        EXPECT_EQ(button->focusPolicy(), e.focus);
    }
}

// ExecuteModal answers the id of the closer that was pressed, or -1 when the window itself was
// closed. Running the cases on one dialog also shows that it can be opened again after closing.
TEST_F(KitDialogTest, AnswersTheCloserPressedOrMinusOneFromTheFrame)
{
    struct Case {
        const char* name;
        std::function<void(QWidget*)> close;
        int code;
    };
    const Case cases[] = {
        {"Yes", [&](QWidget*) { Click(Button(dialog, 7)); }, 7},
        {"No", [&](QWidget*) { Click(Button(dialog, 8)); }, 8},
        {"frame", [](QWidget* modal) { modal->close(); }, -1},
        // Esc leaves the dialog open: only its buttons and its frame close it.
        {"Esc, then No",
         [&](QWidget* modal) {
             // The key goes to the native window, so it takes the same way through Qt as a real
             // key press. The short wait gives a delayed close time to show before the visibility
             // is checked.
             QTest::keyClick(modal->windowHandle(), Qt::Key_Escape);
             QTest::qWait(20);
             EXPECT_TRUE(modal->isVisible());
             Click(Button(dialog, 8));
         },
         8},
        {"Maybe, then No",
         [&](QWidget* modal) {
             // Button 9 is not among the closers, so its click must leave the dialog open; the
             // click on 8 then ends the call.
             Click(Button(dialog, 9));
             EXPECT_TRUE(modal->isVisible());
             Click(Button(dialog, 8));
         },
         8},
    };
    for (const Case& c : cases) {
        ModalSteps steps({c.close});
        EXPECT_EQ(dialog->ExecuteModal(), c.code) << c.name;
        EXPECT_TRUE(steps.Done()) << c.name;
        // Closing only hides the window; the dialog object remains and is used by the next case.
        EXPECT_FALSE(dialog->Widget()->isVisible());
    }
}

// Tries a click and a close on the owner while the dialog is open, then repeats the click
// afterwards.
TEST_F(KitDialogTest, TheOwnerTakesNoClicksAndIgnoresItsCloseMeanwhile)
{
    bool ownerOpen = false;
    ModalSteps steps({[&](QWidget*) {
        ClickAt(owner->Widget(), QPoint(20, 20));
        owner->Frame()->close();
        QTest::qWait(20);
        // Read while the dialog is still open, because the question is whether the owner survives
        // a close request during that time.
        ownerOpen = owner->Frame()->isVisible();
        Click(Button(dialog, 7));
    }});
    EXPECT_EQ(dialog->ExecuteModal(), 7);
    EXPECT_TRUE(steps.Done());
    EXPECT_TRUE(owner->presses.empty());
    EXPECT_TRUE(ownerOpen);
    // The same click at the same point now counts once, which proves that the empty list above was
    // due to the modal dialog and not to a click that misses.
    ClickAt(owner->Widget(), QPoint(20, 20));
    EXPECT_EQ(owner->presses.size(), 1u);
}

TEST_F(KitDialogTest, ControlsMadeAfterTheFontIsSetTakeItTheButtonsDoNot)
{
    // Taken before the dialog's font changes, for the comparison at the end: the table's buttons
    // already exist and must keep their font.
    const QFont before = Button(dialog, 7)->font();
    // Font() gives access to the dialog's own font description, and controls created from here on
    // read it. The order matters: a label made before this line would not show the new font.
    dialog->Font() = UI_FontDesc("System Proportional", 10, 0);
    auto* label = new UI_Label(dialog, UI_Rectangle(10, 10, 200, 20), 5);
    const QFont font = label->Widget()->font();
    EXPECT_EQ(font.pixelSize(), 10); // one point, one pixel
    EXPECT_EQ(QFontInfo(font).family(), "DejaVu Sans");
    EXPECT_EQ(Button(dialog, 7)->font(), before);
}

TEST_F(KitDialogTest, DestroyedByTheApplicationAfterTheCurrentEvent)
{
    QPointer<QWidget> window = dialog->Widget();
    UI_Application::Instance()->Destroy(dialog);
    // The window still exists right after Destroy, so code running in the current event can finish
    // using it. Only the event processing in qWait removes it.
    EXPECT_FALSE(window.isNull());
    QTest::qWait(0);
    EXPECT_TRUE(window.isNull());
}

} // namespace
