#pragma once
// Menu bars and their items, built from a table.

#include "ui_visual_object.h"

#include <cstdint>
#include <vector>

class QAction;
class QMenu;
class QMenuBar;
class UI_CompositeVObject;

// One row of a menu description; a row with a null label ends the table. A
// label "---" is a separator; "&" marks the next letter as the mnemonic.
struct UI_MenuItemDescriptor {
    const char* label;
    std::int32_t id;
    const UI_MenuItemDescriptor* submenu;
};

// An item of a menu; choosing it raises UI_Command on it. Its parent is the
// menu bar or the item whose submenu holds it. A separator has view id -1.
class UI_MenuItem : public UI_VisualObject {
public:
    UI_MenuItem(UI_VisualObject* parent, const UI_MenuItemDescriptor& row);

    // A disabled item is greyed and cannot be chosen; a disabled bar item
    // does not open its submenu.
    void Enable();
    void Disable();
    bool Enabled() const;
    bool IsSeparator() const;
    // The items of its submenu, in table order (empty without one).
    const std::vector<UI_MenuItem*>& Items() const { return items; }

    QWidget* Widget() const override;          // its submenu, or null
    QAction* Action() const { return action; } // for the kit

protected:
    void TitleChanged() override;

private:
    QAction* action = nullptr;
    QMenu* submenu = nullptr;
    std::vector<UI_MenuItem*> items;
};

class UI_Menu : public UI_VisualObject {
public:
    // The item with that id anywhere in the menu, submenus included; null
    // when there is none.
    UI_MenuItem* Item(std::int32_t id) const;
    const std::vector<UI_MenuItem*>& Items() const { return items; }

protected:
    UI_Menu(UI_VisualObject* parent, std::int32_t id);
    std::vector<UI_MenuItem*> items;
};

// The menu bar of a top-level composite, built from a description.
class UI_MenuBar : public UI_Menu {
public:
    UI_MenuBar(UI_CompositeVObject* parent, const UI_MenuItemDescriptor* table);
    QWidget* Widget() const override;

private:
    QMenuBar* bar;
};
