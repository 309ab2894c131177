// Lets a test decide the numbers random() returns, and so where satellites go.
#pragma once

#include <cstddef>
#include <vector>

// While a script is set, random() hands out its values in order and then
// falls back to the runtime's own generator.
void ScriptRandom(std::vector<long> values);
void ClearRandomScript();
// Calls of random() since the last ScriptRandom.
std::size_t RandomCalls();
