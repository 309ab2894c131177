#pragma once

// Reading korvtext's commands, its error messages and the pause for Return.

#include <cstdint>

struct Command {
    char cmd;       // c, m, u, s, n, h or q; '-' for a refused line
    std::int32_t x; // c, m, u: the column; s: the new number of columns
    std::int32_t y; // c, m, u: the row; s: the new number of rows
};

// Prompts, reads one command line and parses it; a refused line is reported
// and gives cmd '-'. Ends the program when standard input fails.
Command read_command(const char* prompt);

void print_error(const char* message);
[[noreturn]] void fatal_error(const char* message);
// The pause behind the help pages and the end message; end of input is ignored.
void wait_for_return();
