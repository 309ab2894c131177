#pragma once
// Bindings of a receiver to one of its member functions, and sets of listeners.

#include "cl_object.h"
#include "cl_string.h"
#include "ui_event.h"

#include <cstdint>
#include <cstdio>
#include <memory>
#include <vector>

// A receiver and one of its member functions, called later by the kit.
class CL_AbstractBinding : public CL_Object {
public:
    virtual bool Valid() const = 0;
    virtual CL_AbstractBinding* Clone() const = 0;
    // Calls the member function on the receiver and answers its result; an
    // invalid binding answers false without a call. event may be null for
    // bindings that take no event.
    virtual bool Execute(UI_Event* event) const = 0;
};

template <class Receiver> class CL_Binding0 : public CL_AbstractBinding {
public:
    using Method = bool (Receiver::*)();

    CL_Binding0() = default;
    CL_Binding0(Receiver* receiver, Method method) : receiver(receiver), method(method) {}
    CL_Binding0(const CL_Binding0&) = default;
    CL_Binding0& operator=(const CL_Binding0&) = default;
    ~CL_Binding0() override = default;

    bool Valid() const override { return receiver != nullptr && method != nullptr; }
    CL_Binding0* Clone() const override { return new CL_Binding0(*this); }
    bool Execute(UI_Event*) const override { return Valid() && (receiver->*method)(); }
    bool operator==(const CL_Binding0& o) const
    {
        return receiver == o.receiver && method == o.method;
    }
    const char* ClassName() const override { return "CL_Binding0"; }
    CL_String AsString() const
    {
        char text[128];
        std::snprintf(text, sizeof text, "Class '%s': obj %08lx", ClassName(),
                      static_cast<unsigned long>(reinterpret_cast<std::uintptr_t>(receiver)));
        return CL_String(text);
    }

private:
    Receiver* receiver = nullptr;
    Method method = nullptr;
};

template <class Receiver> class UI_EventBinding2 : public CL_AbstractBinding {
public:
    using Method = bool (Receiver::*)(UI_Event&, std::int32_t);

    UI_EventBinding2() = default;
    UI_EventBinding2(Receiver* receiver, Method method, std::int32_t value)
        : receiver(receiver), method(method), value(value)
    {
    }
    UI_EventBinding2(const UI_EventBinding2&) = default;
    UI_EventBinding2& operator=(const UI_EventBinding2&) = default;
    ~UI_EventBinding2() override = default;

    bool Valid() const override { return receiver != nullptr && method != nullptr; }
    UI_EventBinding2* Clone() const override { return new UI_EventBinding2(*this); }
    bool Execute(UI_Event* event) const override
    {
        return Valid() && event != nullptr && (receiver->*method)(*event, value);
    }
    // Equal when bound to the same receiver.
    bool operator==(const UI_EventBinding2& o) const { return receiver == o.receiver; }
    const char* ClassName() const override { return "UI_EventBinding2"; }
    int ClassId() const override { return 203; }

private:
    Receiver* receiver = nullptr;
    Method method = nullptr;
    std::int32_t value = 0;
};

// Listeners: owns a clone of every binding added and calls them in turn.
class CL_ClientSet : public CL_Object {
public:
    bool Add(const CL_AbstractBinding& binding)
    {
        clients.emplace_back(binding.Clone());
        return true;
    }
    long Size() const { return static_cast<long>(clients.size()); }
    // Calls every binding; their answers are ignored.
    void NotifyAll(UI_Event* event = nullptr) const
    {
        for (const auto& client : clients) {
            client->Execute(event);
        }
    }
    const char* ClassName() const override { return "CL_ClientSet"; }

private:
    std::vector<std::unique_ptr<CL_AbstractBinding>> clients;
};
