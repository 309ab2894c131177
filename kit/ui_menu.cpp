// Menus over QMenuBar, QMenu and QAction.
#include "ui_menu.h"

#include "ui_composite.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QString>

#include <cstring>

namespace {

// The label must not be null; the loops over a table stop at the null label before making an item
// of it.
bool IsSeparatorRow(const UI_MenuItemDescriptor& row)
{
    return std::strcmp(row.label, "---") == 0;
}

// Searches depth first in table order, testing an item before its submenu, so the first of several
// equal ids wins. Separators are passed over, so looking for -1 does not find one.
UI_MenuItem* FindItem(const std::vector<UI_MenuItem*>& items, std::int32_t id)
{
    for (UI_MenuItem* item : items) {
        if (!item->IsSeparator() && item->ViewId() == id) {
            return item;
        }
        if (UI_MenuItem* found = FindItem(item->Items(), id)) {
            return found;
        }
    }
    return nullptr;
}

} // namespace

UI_MenuItem::UI_MenuItem(UI_VisualObject* parent, const UI_MenuItemDescriptor& row)
    : UI_VisualObject(parent, UI_Rectangle(), IsSeparatorRow(row) ? -1 : row.id)
{
    // The bar, or the submenu of the parent item.
    QWidget* container = parent->Widget();
    // The item owns its submenu, whose action goes with it, or its action.
    if (IsSeparatorRow(row)) {
        action = Own(new QAction(container));
        action->setSeparator(true);
    } else if (row.submenu != nullptr) {
        submenu = Own(new QMenu(container));
        // The menu's own action stands for the item in its container; it belongs to the QMenu, so
        // only the menu is handed to Own.
        action = submenu->menuAction();
    } else {
        action = Own(new QAction(container));
        // With the action as context, the connection ends when the action is deleted. The event
        // lives on the stack, so a binding must not keep its address.
        QObject::connect(action, &QAction::triggered, action, [this] {
            UI_Event event(UI_Command, this);
            RaiseEvent(event);
        });
    }
    // Actions appear in the order they are added, which makes the table's order the order on
    // screen.
    container->addAction(action);
    if (!IsSeparatorRow(row)) {
        // Title() ends in TitleChanged(), which writes to the action, so the action has to exist
        // by now.
        Title(row.label);
    }
    // Runs last because each sub-item asks this one for Widget(), which is the submenu made above.
    // The list holds plain pointers: the sub-items are owned as child views through the parent
    // passed to them.
    if (submenu != nullptr) {
        for (const UI_MenuItemDescriptor* sub = row.submenu; sub->label != nullptr; ++sub) {
            items.push_back(new UI_MenuItem(this, *sub));
        }
    }
}

void UI_MenuItem::Enable()
{
    action->setEnabled(true);
}

void UI_MenuItem::Disable()
{
    action->setEnabled(false);
}

bool UI_MenuItem::Enabled() const
{
    return action->isEnabled();
}

bool UI_MenuItem::IsSeparator() const
{
    return action->isSeparator();
}

QWidget* UI_MenuItem::Widget() const
{
    return submenu;
}

void UI_MenuItem::TitleChanged()
{
    action->setText(QString::fromUtf8(Title().AsPtr()));
}

UI_Menu::UI_Menu(UI_VisualObject* parent, std::int32_t id)
    : UI_VisualObject(parent, UI_Rectangle(), id)
{
}

UI_MenuItem* UI_Menu::Item(std::int32_t id) const
{
    return FindItem(items, id);
}

UI_MenuBar::UI_MenuBar(UI_CompositeVObject* parent, const UI_MenuItemDescriptor* table)
    : UI_Menu(parent, -1)
{
    // The bar is made in either branch before the rows are read, since each item adds its action
    // to Widget() of this object.
    QMainWindow* frame = parent->Frame();
    if (frame != nullptr) {
        bar = Own(new QMenuBar(frame));
        frame->setMenuBar(bar);
    } else {
        // An embedded composite has no frame: the bar sits at its top.
        bar = Own(new QMenuBar(parent->Widget()));
        bar->show();
    }
    // A null table gives an empty bar.
    for (const UI_MenuItemDescriptor* row = table; row != nullptr && row->label != nullptr; ++row) {
        items.push_back(new UI_MenuItem(this, *row));
    }
}

QWidget* UI_MenuBar::Widget() const
{
    return bar;
}
