#pragma once
// UI_Event, which a view raises for its bindings, and the event types.

#include "cl_object.h"

class UI_VisualObject;

// Event types that views raise for their bindings.
enum UI_EventType { UI_Command = 37 };

class UI_Event : public CL_Object {
public:
    UI_Event(int type, UI_VisualObject* origin) : type(type), origin(origin) {}
    int Type() const { return type; }
    UI_VisualObject* Origin() const { return origin; }
    const char* ClassName() const override { return "UI_Event"; }

private:
    int type;
    UI_VisualObject* origin;
};
