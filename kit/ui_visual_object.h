#pragma once
// UI_VisualObject, the base of every view: tree, title, font, bindings, events.

#include "cl_binding.h"
#include "cl_object.h"
#include "cl_string.h"
#include "ui_drawing.h"
#include "ui_event.h"
#include "ui_geometry.h"

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

class QObject;
class QWidget;

// Base of every view. A view with a parent is owned by it: the parent's
// destructor deletes its child views. Every view makes its Qt counterpart in
// its constructor and owns it; top-level views are shown by the application's
// Run (the root) or by a modal run (a dialog).
class UI_VisualObject : public CL_Object {
public:
    UI_VisualObject(const UI_VisualObject&) = delete;
    UI_VisualObject& operator=(const UI_VisualObject&) = delete;
    // Deletes the child views, last made first, then the view's Qt object,
    // inside which their Qt objects live.
    ~UI_VisualObject() override;

    UI_VisualObject* Parent() const { return parent; }
    std::int32_t ViewId() const { return viewId; }
    // The client area: for a top-level view in screen coordinates, for a
    // control in its parent's client area. Brought up to date before every
    // move-or-resize event.
    const UI_Rectangle& Shape() const { return shape; }

    void Title(const CL_String& title);
    const CL_String& Title() const { return title; }
    // The view's font, at first its parent's description. Only a dialog
    // shows it: a description assigned to a dialog's font is set on its
    // window, and its labels show their texts in it (its push buttons keep
    // the font they were made with). Other views keep it and show nothing.
    UI_Font& Font() { return font; }

    // Keeps a Clone of the binding, run when the view raises that event type.
    bool AddBinding(int eventType, const CL_AbstractBinding& binding);
    // For the kit: runs the bindings for the event's type in the order they
    // were added, stopping at the first that answers false; answers false
    // when one did.
    bool RaiseEvent(UI_Event& event);

    // Event handlers; true when handled.
    virtual bool OnButtonDown(const UI_Point& point, int button, std::uint8_t shift,
                              std::uint8_t control);
    // A move or a change of size; the default does nothing.
    virtual bool OnResize(const UI_Rectangle& shape);
    virtual bool OnPaint(const UI_Rectangle& rect);

    // For the kit: the Qt widget in which child views are placed.
    virtual QWidget* Widget() const = 0;
    // For the kit: records the new client area before OnResize is called.
    void StoreShape(const UI_Rectangle& s) { shape = s; }
    // For the kit: the view takes its Qt object (its widget, or a menu
    // item's action) to own and delete when it is destroyed, after its
    // child views. Answers the object.
    template <class Q> Q* Own(Q* object)
    {
        owned = object;
        return object;
    }

protected:
    UI_VisualObject(UI_VisualObject* parent, const UI_Rectangle& shape, std::int32_t id);
    // Called after Title(...) and after a description is assigned to Font().
    virtual void TitleChanged() {}
    virtual void FontChanged() {}

private:
    // Last made first; each child still finds its own Qt object.
    void DestroyChildren();

    UI_VisualObject* parent;
    UI_Rectangle shape;
    std::int32_t viewId;
    CL_String title;
    UI_Font font;
    std::vector<UI_VisualObject*> children;
    std::multimap<int, std::unique_ptr<CL_AbstractBinding>> bindings;
    QObject* owned = nullptr;
};
