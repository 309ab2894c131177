// A view's tree, title, bindings and Qt object.
#include "ui_visual_object.h"

#include "pending_destroy.h"
#include "ui_application.h"

#include <QObject>

#include <algorithm>

UI_VisualObject::UI_VisualObject(UI_VisualObject* parent, const UI_Rectangle& shape,
                                 std::int32_t id)
    : parent(parent), shape(shape), viewId(id)
{
    if (parent != nullptr) {
        parent->children.push_back(this);
        font = parent->font.Description();
    }
    font.OnChange([this] { FontChanged(); });
}

UI_VisualObject::~UI_VisualObject()
{
    DestroyChildren();
    delete owned;
    if (parent != nullptr) {
        auto& siblings = parent->children;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    }
    ForgetPendingDestroy(this);
    UI_Application* app = UI_Application::Instance();
    if (app != nullptr && app->Root() == this) {
        app->RootGone(this);
    }
}

void UI_VisualObject::DestroyChildren()
{
    // Taken off the list, and parentless, before it goes: it has nothing to
    // take itself out of.
    while (!children.empty()) {
        UI_VisualObject* child = children.back();
        children.pop_back();
        child->parent = nullptr;
        delete child;
    }
}

void UI_VisualObject::Title(const CL_String& text)
{
    title = text;
    TitleChanged();
}

bool UI_VisualObject::AddBinding(int eventType, const CL_AbstractBinding& binding)
{
    // A multimap keeps bindings of equal type in the order they were added.
    bindings.emplace(eventType, std::unique_ptr<CL_AbstractBinding>(binding.Clone()));
    return true;
}

bool UI_VisualObject::RaiseEvent(UI_Event& event)
{
    auto [first, last] = bindings.equal_range(event.Type());
    for (auto it = first; it != last; ++it) {
        if (!it->second->Execute(&event)) {
            return false;
        }
    }
    return true;
}

bool UI_VisualObject::OnButtonDown(const UI_Point&, int, std::uint8_t, std::uint8_t)
{
    return false;
}

bool UI_VisualObject::OnResize(const UI_Rectangle&)
{
    return true;
}

bool UI_VisualObject::OnPaint(const UI_Rectangle&)
{
    return false;
}
