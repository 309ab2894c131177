// Linked into a test program, this random() replaces the runtime's own.
#include "scripted_random.h"

#include <dlfcn.h>

#include <cstdlib>
#include <utility>

namespace {

// State shared by the whole program: a script stays in force across tests until it is replaced or
// cleared. calls counts scripted and runtime numbers alike.
std::vector<long> script;
std::size_t next = 0;
std::size_t calls = 0;

long RuntimeRandom()
{
    using RandomFn = long (*)();
    // RTLD_NEXT finds the definition after this one; calling random() by name would recurse
    // without end.
    static auto real = reinterpret_cast<RandomFn>(dlsym(RTLD_NEXT, "random"));
    return real();
}

} // namespace

void ScriptRandom(std::vector<long> values)
{
    script = std::move(values);
    next = 0;
    calls = 0;
}

void ClearRandomScript()
{
    ScriptRandom({});
}

std::size_t RandomCalls()
{
    return calls;
}

extern "C" long random() noexcept
{
    ++calls;
    if (next < script.size()) {
        return script[next++];
    }
    return RuntimeRandom();
}
