// Preloaded into a program (LD_PRELOAD), this random() hands out the numbers
// listed in KORVANE_RANDOM (separated by commas) in order, so a test run of
// the real program decides where satellites go. Without the variable every
// call goes to the runtime's generator. A script that runs out ends the
// program with status 99, so a test that scripts too few numbers fails
// plainly instead of going on with unplanned placements.

#include <dlfcn.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>

namespace {

constexpr int most_numbers = 100000;
long numbers[most_numbers];
int number_count = -1; // -1 until the variable has been read; -2 without it
int next_number = 0;

void read_script()
{
    const char* text = std::getenv("KORVANE_RANDOM");
    if (text == nullptr) {
        number_count = -2;
        return;
    }
    number_count = 0;
    while (*text != '\0' && number_count < most_numbers) {
        char* end = nullptr;
        long number = std::strtol(text, &end, 10);
        if (end == text) {
            break; // not a number: the rest is ignored
        }
        numbers[number_count++] = number;
        text = *end == ',' ? end + 1 : end;
    }
}

long runtime_random()
{
    using RandomFn = long (*)();
    static auto real = reinterpret_cast<RandomFn>(dlsym(RTLD_NEXT, "random"));
    return real();
}

} // namespace

extern "C" long random() noexcept
{
    if (number_count == -1) {
        read_script();
    }
    if (number_count == -2) {
        return runtime_random();
    }
    if (next_number < number_count) {
        return numbers[next_number++];
    }
    const char message[] = "KORVANE_RANDOM: out of numbers\n";
    (void)!write(STDERR_FILENO, message, sizeof message - 1);
    _exit(99);
}
