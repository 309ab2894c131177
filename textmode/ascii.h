#pragma once

// Letter and digit tests and case changes for reading commands.

// Only ASCII letters and digits count, whatever the locale: bytes from 0x80
// up are neither.
inline bool is_letter(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

inline bool is_digit(char c)
{
    return c >= '0' && c <= '9';
}

inline char to_lower(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

inline char to_upper(char c)
{
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}
