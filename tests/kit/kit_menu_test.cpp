// Tests of menus: built from a table, found by id, chosen by click or mnemonic.
#include "real_input.h"
#include "test_view.h"
#include "ui_menu.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// Builds a menu bar from nested descriptor tables, checks that the kit's items and Qt's actions
// agree, and then drives the bar with mouse and key input. A table ends at the row with a null
// title, and a row's third field leads to the table of its submenu. The fixture binds one Listener
// to the items with ids 1, 2, 20 and 21, so a chosen item appears as a record in listener.seen.
const UI_MenuItemDescriptor FILE_MENU[] = {
    {"&Open", 20, nullptr},
    {"---", 0, nullptr},
    {"&Quit", 21, nullptr},
    {nullptr, 0, nullptr},
};
// Stands after FILE_MENU because its first row holds that table's address. The second row has no
// submenu, so a click on it is a command in itself.
const UI_MenuItemDescriptor MENU[] = {
    {"&File", 1, FILE_MENU},
    {"&Now", 2, nullptr},
    {nullptr, 0, nullptr},
};

// Records the command events that reach it.
struct Listener {
    // The value comes from the binding, type and origin from the event, so a test can tell a wrong
    // binding from a wrong sender.
    struct Seen {
        std::int32_t value;
        int type;
        UI_VisualObject* origin;
    };
    std::vector<Seen> seen;
    bool OnCommand(UI_Event& event, std::int32_t value)
    {
        seen.push_back({value, event.Type(), event.Origin()});
        // A true answer lets later bindings of the same event run as well.
        return true;
    }
};

class KitMenuTest : public testing::Test {
protected:
    void SetUp() override
    {
        view = new TestView();
        bar = new UI_MenuBar(view, MENU);
        // The separator's id 0 must stay out of this list: Item(0) answers null, and the call
        // through it would crash.
        for (std::int32_t id : {1, 2, 20, 21}) {
            bar->Item(id)->AddBinding(
                UI_Command, UI_EventBinding2<Listener>(&listener, &Listener::OnCommand, id));
        }
        ASSERT_TRUE(ShowAsRoot(view));
    }
    void TearDown() override
    {
        delete view;
        QTest::qWait(0);
    }
    QMenuBar* QtBar() { return view->Frame()->menuBar(); }
    // The cast is unchecked and holds only because item 1 has a submenu; an item without one must
    // not be read this way.
    QMenu* FileMenu() { return static_cast<QMenu*>(bar->Item(1)->Widget()); }

    TestView* view = nullptr;
    UI_MenuBar* bar = nullptr;
    Listener listener;
};

TEST_F(KitMenuTest, BuildsTheBarItemsSeparatorsAndSubmenusOfTheTable)
{
    ASSERT_EQ(QtBar(), bar->Widget());
    const QList<QAction*> top = QtBar()->actions();
    ASSERT_EQ(top.size(), 2);
    EXPECT_EQ(top[0]->text(), "&File");
    EXPECT_EQ(top[1]->text(), "&Now");
    EXPECT_EQ(top[0]->menu(), FileMenu());
    EXPECT_EQ(top[1]->menu(), nullptr);

    const QList<QAction*> file = FileMenu()->actions();
    ASSERT_EQ(file.size(), 3);
    EXPECT_EQ(file[0]->text(), "&Open");
    EXPECT_TRUE(file[1]->isSeparator());
    EXPECT_EQ(file[2]->text(), "&Quit");

    ASSERT_EQ(bar->Items().size(), 2u);
    const auto& items = bar->Items()[0]->Items();
    ASSERT_EQ(items.size(), 3u);
    EXPECT_TRUE(items[1]->IsSeparator());
    // The separator's table row says 0, yet its item reports -1.
    EXPECT_EQ(items[1]->ViewId(), -1);
    EXPECT_EQ(items[0]->Title(), "&Open");
    EXPECT_EQ(items[0]->Action(), file[0]);
}

TEST_F(KitMenuTest, FindsItemsByIdThroughSubmenus)
{
    EXPECT_EQ(bar->Item(1), bar->Items()[0]);
    EXPECT_EQ(bar->Item(2), bar->Items()[1]);
    // Index 2, not 1, because the separator takes a place among the items.
    EXPECT_EQ(bar->Item(21), bar->Items()[0]->Items()[2]);
    EXPECT_EQ(bar->Item(0), nullptr); // the separator's row id
    EXPECT_EQ(bar->Item(-1), nullptr);
    EXPECT_EQ(bar->Item(99), nullptr);
}

TEST_F(KitMenuTest, ChoosingAnItemRaisesTheCommandOnIt)
{
    ASSERT_TRUE(ClickBarItem(QtBar(), bar->Item(1)->Action()));
    QMenu* open = OpenMenu();
    ASSERT_EQ(open, FileMenu());
    EXPECT_TRUE(listener.seen.empty()); // a bar item with a submenu only opens it
    ASSERT_TRUE(ClickMenuItem(open, bar->Item(21)->Action()));
    ASSERT_EQ(listener.seen.size(), 1u);
    EXPECT_EQ(listener.seen[0].value, 21);
    // The binding was added for UI_Command, so this also pins the number of that event type.
    EXPECT_EQ(listener.seen[0].type, 37);
    EXPECT_EQ(listener.seen[0].origin, bar->Item(21));

    ASSERT_TRUE(ClickBarItem(QtBar(), bar->Item(2)->Action()));
    ASSERT_EQ(listener.seen.size(), 2u);
    EXPECT_EQ(listener.seen[1].value, 2);
    EXPECT_EQ(OpenMenu(100), nullptr);
}

TEST_F(KitMenuTest, MnemonicsOpenAndChoose)
{
    QTest::keyClick(view->Frame()->windowHandle(), Qt::Key_F, Qt::AltModifier);
    QMenu* open = OpenMenu();
    ASSERT_EQ(open, FileMenu());
    // An open menu takes the bare letter, without Alt; O is the mnemonic of "&Open", whose id is
    // 20.
    QTest::keyClick(open->windowHandle(), Qt::Key_O);
    ASSERT_EQ(listener.seen.size(), 1u);
    EXPECT_EQ(listener.seen[0].value, 20);
}

TEST_F(KitMenuTest, DisabledItemsCannotBeChosenUntilEnabled)
{
    bar->Item(1)->Disable();
    bar->Item(2)->Disable();
    EXPECT_FALSE(bar->Item(1)->Enabled());
    // The result of the click is left unchecked here; what counts is that no menu opens and
    // nothing is heard.
    ClickBarItem(QtBar(), bar->Item(1)->Action());
    EXPECT_EQ(OpenMenu(200), nullptr);
    ClickBarItem(QtBar(), bar->Item(2)->Action());
    QTest::keyClick(view->Frame()->windowHandle(), Qt::Key_F, Qt::AltModifier);
    EXPECT_EQ(OpenMenu(200), nullptr);
    // Leaves the bar's keyboard mode, as a player would.
    QTest::keyClick(view->Frame()->windowHandle(), Qt::Key_Escape);
    EXPECT_TRUE(listener.seen.empty());

    bar->Item(1)->Enable();
    bar->Item(2)->Enable();
    // Now the bar item works and only an entry inside its menu is disabled, so the menu must open
    // but the entry must stay silent.
    bar->Item(20)->Disable();
    EXPECT_TRUE(bar->Item(1)->Enabled());
    ASSERT_TRUE(ClickBarItem(QtBar(), bar->Item(1)->Action()));
    QMenu* open = OpenMenu();
    ASSERT_NE(open, nullptr);
    ClickMenuItem(open, bar->Item(20)->Action());
    EXPECT_TRUE(listener.seen.empty());
    // A refused click can leave the menu open, and an open popup would take the next click meant
    // for the bar.
    open->close();
    ASSERT_TRUE(ClickBarItem(QtBar(), bar->Item(2)->Action()));
    ASSERT_EQ(listener.seen.size(), 1u);
    EXPECT_EQ(listener.seen[0].value, 2);
}

} // namespace
