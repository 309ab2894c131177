// Every kind of view destroys its child views before its own Qt widget.
#include "test_view.h"
#include "ui_dialog.h"
#include "ui_label.h"
#include "ui_menu.h"
#include "ui_push_button.h"
#include "ui_scrollbar.h"

#include <QPointer>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>

namespace {

// Menu tables end with an entry whose text is null. The third field points to the submenu's table
// or is null for a plain item.
const UI_MenuItemDescriptor SUBMENU[] = {{"&Open", 20, nullptr}, {nullptr, 0, nullptr}};
const UI_MenuItemDescriptor MENU[] = {{"&File", 1, SUBMENU}, {nullptr, 0, nullptr}};

// A view inside another that notes, as it goes, whether its widget still
// stands inside the other view's widget.
class Inner : public UI_CompositeVObject {
public:
    // The base class comes first, so the view's widget exists when `own` is taken. QPointer turns
    // null by itself when Qt deletes the widget, which lets the destructor ask about widgets that
    // may be gone.
    Inner(UI_VisualObject* parent, bool* sound)
        : UI_CompositeVObject(parent, nullptr, true, UI_Rectangle(1, 1, 5, 5), 99), sound(sound),
          outer(parent->Widget()), own(Widget())
    {
    }
    // Runs before the base class destructor, so at this point the view's own widget must still
    // exist and have the outer widget as its parent. If the outer widget had been deleted first,
    // Qt would have deleted this one with it.
    ~Inner() override { *sound = !own.isNull() && !outer.isNull() && own->parentWidget() == outer; }

private:
    // Points to the test's variable, which must outlive this view.
    bool* sound;
    QPointer<QWidget> outer;
    QPointer<QWidget> own;
};

TEST(KitDestruction, EveryViewDeletesItsWidgetAfterItsChildViews)
{
    struct Case {
        const char* kind;
        // Each entry builds its control inside a fresh view. The menu item entry makes a whole
        // menu bar and returns the item with id 1, so only that item is deleted and the bar stays.
        std::function<UI_VisualObject*(TestView&)> make;
    };
    const UI_Rectangle place(10, 10, 100, 20);
    const Case cases[] = {
        {"label", [&](TestView& v) { return new UI_Label(&v, place, 1); }},
        {"push button", [&](TestView& v) { return new UI_PushButton(&v, place, 1, true); }},
        {"scroll bar", [&](TestView& v) { return new UI_HScrollBar(&v, place, 1); }},
        {"dialog", [&](TestView& v) { return new UI_Dialog(&v, nullptr, place, nullptr, -1); }},
        {"composite",
         [&](TestView& v) { return new UI_CompositeVObject(&v, nullptr, true, place, 1); }},
        {"menu bar", [](TestView& v) { return new UI_MenuBar(&v, MENU); }},
        {"menu item", [](TestView& v) { return (new UI_MenuBar(&v, MENU))->Item(1); }},
    };
    for (const Case& c : cases) {
        TestView view;
        UI_VisualObject* control = c.make(view);
        const QPointer<QWidget> widget = control->Widget();
        ASSERT_FALSE(widget.isNull()) << c.kind;
        bool sound = false;
        // The control owns the new view, so no pointer is kept. `sound` stays false unless
        // deleting the control also destroys this child.
        new Inner(control, &sound);
        // The surrounding view is still alive here, so a widget that vanishes was deleted by the
        // control itself and not by Qt along with the parent widget.
        delete control;
        EXPECT_TRUE(sound) << c.kind;
        EXPECT_TRUE(widget.isNull()) << c.kind; // deleted with the view, not left to its parent
    }
}

} // namespace
