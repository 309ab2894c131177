// A string's numbers, substrings and leading integer.
#include "cl_string.h"

#include <algorithm>

CL_String::CL_String(long value, int minWidth, char pad) : text(std::to_string(value))
{
    // Compared as signed values, so a negative minWidth adds nothing; a number already wide enough
    // is never cut.
    if (static_cast<long>(text.size()) < minWidth) {
        text.insert(0, static_cast<std::size_t>(minWidth) - text.size(), pad);
    }
}

CL_String CL_String::Subs(long start, long count) const
{
    const long size = Size();
    start = std::clamp(start, 0L, size);
    // start is limited first, so size - start cannot be negative. For "abcde", start 3 and count 9
    // give "de".
    count = std::clamp(count, 0L, size - start);
    return CL_String(text.substr(static_cast<std::size_t>(start), static_cast<std::size_t>(count)));
}

long CL_String::AsLong() const
{
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) {
        ++i;
    }
    bool negative = false;
    if (i < text.size() && text[i] == '-') {
        negative = true;
        ++i;
    }
    long value = 0;
    // Stops before the value could overflow; the kit's numbers are small.
    while (i < text.size() && text[i] >= '0' && text[i] <= '9' && value < 100000000000L) {
        // Runs for at most twelve digits after any leading zeros; the rest stay unread.
        value = value * 10 + (text[i] - '0');
        ++i;
    }
    return negative ? -value : value;
}
