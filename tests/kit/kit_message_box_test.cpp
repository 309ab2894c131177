// Tests of the message box: texts, buttons and answers.
#include "modal_answer.h"
#include "test_view.h"
#include "ui_message_box.h"

#include <gtest/gtest.h>

// Opens a modal box for each set of buttons and checks which answer comes back. UI_MessageBox
// returns only when the box has closed, so the ModalAnswer has to exist before the call. Its
// callback runs while the box is open: it notes what the box shows and then presses a button or
// Esc. The notes are checked after the call returns.
TEST(KitMessageBox, ShowsTextAndCaptionAndAnswersTheButtonPressed)
{
    TestView owner;
    struct Case {
        int buttons;
        int icon;
        QString press; // empty: Esc
        int answer;
        int buttonCount;
    };
    // Esc depends on the buttons: with OK alone it answers OK, with a Cancel button it answers
    // Cancel.
    const Case cases[] = {
        {UI_ButtonsOk, UI_IconInformation, "OK", UI_AnswerOk, 1},
        {UI_ButtonsOk, UI_IconInformation, "", UI_AnswerOk, 1},
        {UI_ButtonsOkCancel, UI_IconQuery, "OK", UI_AnswerOk, 2},
        {UI_ButtonsOkCancel, UI_IconQuery, "Cancel", UI_AnswerCancel, 2},
        {UI_ButtonsOkCancel, UI_IconQuery, "", UI_AnswerCancel, 2},
    };
    for (const Case& c : cases) {
        MessageBoxSeen seen;
        bool owned = false;
        ModalAnswer answer([&](QWidget* box) {
            seen = ReadMessageBox(box);
            owned = box->parentWidget() == owner.Frame();
            AnswerMessageBox(box, c.press);
        });
        const int result =
            UI_MessageBox("            Korvane\n", " Really quit?", &owner, c.buttons, c.icon);
        EXPECT_FALSE(answer.TimedOut());
        EXPECT_EQ(result, c.answer) << c.press.toStdString();
        // The leading spaces and the line end must arrive untrimmed.
        EXPECT_EQ(seen.text, "            Korvane\n");
        EXPECT_EQ(seen.caption, " Really quit?");
        EXPECT_EQ(seen.buttonCount, c.buttonCount);
        EXPECT_EQ(seen.informationIcon, c.icon == UI_IconInformation);
        EXPECT_EQ(seen.queryIcon, c.icon == UI_IconQuery);
        EXPECT_TRUE(owned);
    }
}
