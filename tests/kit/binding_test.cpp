// Tests of the bindings and the listener set.
#include "cl_binding.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <iomanip>
#include <sstream>
#include <vector>

namespace {

// Records what the bindings call on it.
struct Receiver {
    std::vector<std::int32_t> values;
    std::vector<UI_Event*> events;
    // Plain adds 1 and Other adds 100, so the sum tells which member ran and how often.
    int calls = 0;
    bool answer = true;

    bool Plain()
    {
        ++calls;
        return answer;
    }
    bool Other()
    {
        calls += 100;
        return answer;
    }
    bool OnEvent(UI_Event& event, std::int32_t value)
    {
        events.push_back(&event);
        values.push_back(value);
        return answer;
    }
    // Stores the negated value, so that a test can tell from the sign which of the two handlers
    // was called.
    bool OnOtherEvent(UI_Event&, std::int32_t value)
    {
        values.push_back(-value);
        return answer;
    }
};

// Runs with both answers, because a binding that returned a constant would pass with one of them.
// Plain takes no arguments, so a null event is enough.
TEST(Binding0Test, ValidBindingCallsItsMemberAndAnswersItsResult)
{
    for (bool answer : {true, false}) {
        Receiver r;
        r.answer = answer;
        CL_Binding0<Receiver> binding(&r, &Receiver::Plain);
        EXPECT_TRUE(binding.Valid());
        EXPECT_EQ(binding.Execute(nullptr), answer);
        EXPECT_EQ(r.calls, 1);
    }
}

// Covers the three ways to lack a target: nothing set, no receiver, and no member. Execute must
// answer false without calling through the missing pointer.
TEST(Binding0Test, InvalidBindingsAnswerFalseWithoutACall)
{
    Receiver r;
    const CL_Binding0<Receiver> bindings[] = {
        CL_Binding0<Receiver>(),
        CL_Binding0<Receiver>(nullptr, &Receiver::Plain),
        CL_Binding0<Receiver>(&r, nullptr),
    };
    for (const auto& binding : bindings) {
        EXPECT_FALSE(binding.Valid());
        EXPECT_FALSE(binding.Execute(nullptr));
    }
    EXPECT_EQ(r.calls, 0);
}

TEST(Binding0Test, CopiesCloneAndAssignmentCallTheSameMember)
{
    Receiver r;
    Receiver s;
    const CL_Binding0<Receiver> original(&r, &Receiver::Other);
    const CL_Binding0<Receiver> copy(original);
    // Clone hands over a new object that the caller must delete; here it is held and run through
    // its abstract base.
    std::unique_ptr<CL_AbstractBinding> clone(original.Clone());
    // Starts out bound to another receiver and another member, so the assignment has to replace
    // both. Had it kept `s`, `s.calls` would not stay 0.
    CL_Binding0<Receiver> assigned(&s, &Receiver::Plain);
    assigned = original;

    EXPECT_TRUE(copy == original);
    EXPECT_TRUE(assigned == original);
    copy.Execute(nullptr);
    clone->Execute(nullptr);
    assigned.Execute(nullptr);
    // The copy, the clone and the assigned binding each call Other once: 3 x 100.
    EXPECT_EQ(r.calls, 300);
    EXPECT_EQ(s.calls, 0);
}

// Changes first the receiver and then the member, one at a time, so each must count in the
// comparison by itself.
TEST(Binding0Test, ComparesReceiverAndMember)
{
    Receiver r;
    Receiver s;
    const CL_Binding0<Receiver> binding(&r, &Receiver::Plain);
    EXPECT_TRUE(binding == CL_Binding0<Receiver>(&r, &Receiver::Plain));
    EXPECT_FALSE(binding == CL_Binding0<Receiver>(&s, &Receiver::Plain));
    EXPECT_FALSE(binding == CL_Binding0<Receiver>(&r, &Receiver::Other));
}

TEST(Binding0Test, NamesItsClassAndReceiver)
{
    Receiver r;
    const CL_Binding0<Receiver> binding(&r, &Receiver::Plain);
    EXPECT_STREQ(binding.ClassName(), "CL_Binding0");
    std::ostringstream expected;
    // The width of 8 is a minimum: shorter values are filled with zeros, as in the 00000000 of an
    // empty binding, and a longer 64-bit address is written in full.
    expected << "Class 'CL_Binding0': obj " << std::hex << std::setw(8) << std::setfill('0')
             << reinterpret_cast<std::uintptr_t>(&r);
    EXPECT_EQ(binding.AsString().AsPtr(), expected.str());
    EXPECT_STREQ(CL_Binding0<Receiver>().AsString().AsPtr(), "Class 'CL_Binding0': obj 00000000");
}

// The value 113 is fixed when the binding is made, while the event comes with each Execute.
// Comparing addresses shows that the handler receives the caller's own event and not a copy.
TEST(EventBinding2Test, HandsTheEventAndTheStoredValueToTheHandler)
{
    for (bool answer : {true, false}) {
        Receiver r;
        r.answer = answer;
        UI_Event event(UI_Command, nullptr);
        const UI_EventBinding2<Receiver> binding(&r, &Receiver::OnEvent, 113);
        EXPECT_TRUE(binding.Valid());
        EXPECT_EQ(binding.Execute(&event), answer);
        EXPECT_EQ(r.values, std::vector<std::int32_t>{113});
        EXPECT_EQ(r.events, std::vector<UI_Event*>{&event});
    }
}

// A real event is passed, so the false answers come from the missing receiver or member and not
// from a missing event.
TEST(EventBinding2Test, InvalidBindingsAnswerFalseWithoutACall)
{
    Receiver r;
    UI_Event event(UI_Command, nullptr);
    const UI_EventBinding2<Receiver> bindings[] = {
        UI_EventBinding2<Receiver>(),
        UI_EventBinding2<Receiver>(nullptr, &Receiver::OnEvent, 1),
        UI_EventBinding2<Receiver>(&r, nullptr, 1),
    };
    for (const auto& binding : bindings) {
        EXPECT_FALSE(binding.Valid());
        EXPECT_FALSE(binding.Execute(&event));
    }
    EXPECT_TRUE(r.values.empty());
}

// The three values are receiver, member and number. OnOtherEvent stores -7 for each call; a member
// kept from before would store 7, a kept number -9, and a kept receiver would put entries into
// `s.values`.
TEST(EventBinding2Test, CloneAndAssignmentKeepAllThreeValues)
{
    Receiver r;
    Receiver s;
    UI_Event event(UI_Command, nullptr);
    const UI_EventBinding2<Receiver> original(&r, &Receiver::OnOtherEvent, 7);
    std::unique_ptr<CL_AbstractBinding> clone(original.Clone());
    UI_EventBinding2<Receiver> assigned(&s, &Receiver::OnEvent, 9);
    assigned = original;
    const UI_EventBinding2<Receiver> copy(original);

    clone->Execute(&event);
    assigned.Execute(&event);
    copy.Execute(&event);
    EXPECT_EQ(r.values, (std::vector<std::int32_t>{-7, -7, -7}));
    EXPECT_TRUE(s.values.empty());
}

// Unlike CL_Binding0, equality here looks at the receiver alone: OnEvent with 1 equals
// OnOtherEvent with 2 on the same object. Code that searches for a binding by equality can't tell
// two such bindings apart.
TEST(EventBinding2Test, EqualWhenBoundToTheSameReceiver)
{
    Receiver r;
    Receiver s;
    const UI_EventBinding2<Receiver> binding(&r, &Receiver::OnEvent, 1);
    EXPECT_TRUE(binding == UI_EventBinding2<Receiver>(&r, &Receiver::OnOtherEvent, 2));
    EXPECT_FALSE(binding == UI_EventBinding2<Receiver>(&s, &Receiver::OnEvent, 1));
}

TEST(EventBinding2Test, NamesItsClass)
{
    const UI_EventBinding2<Receiver> binding;
    EXPECT_STREQ(binding.ClassName(), "UI_EventBinding2");
    EXPECT_EQ(binding.ClassId(), 203);
}

TEST(ClientSetTest, KeepsItsOwnCopiesAndCallsEveryOneWhateverTheyAnswer)
{
    Receiver r;
    r.answer = false;
    CL_ClientSet set;
    {
        // The first binding is gone at the end of this block and the second is a temporary, so
        // NotifyAll can only work on copies that the set made itself.
        CL_Binding0<Receiver> first(&r, &Receiver::Plain);
        set.Add(first);
        set.Add(CL_Binding0<Receiver>(&r, &Receiver::Other));
    }
    EXPECT_EQ(set.Size(), 2);
    set.NotifyAll();
    // Both members answer false and still both run: 1 + 100. Stopping at the first false would
    // leave 1 or 100.
    EXPECT_EQ(r.calls, 101);
}

} // namespace
