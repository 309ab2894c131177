// Command lines read and checked; korvtext's error messages and its pause for Return.
#include "command_reader.h"

#include "ascii.h"
#include "game_state.h"
#include "line_input.h"
#include "output.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// The '-' matches no case in carry_out, which then returns false, so a refused line brings up the
// help pages.
constexpr Command refused{'-', -1, -1};

Command parse_command(const char* line, int length)
{
    char cmd = to_lower(line[0]);
    // Only the first character is looked at, so "quit" is taken as q.
    if (cmd == 'n' || cmd == 'h' || cmd == 'q') {
        return {cmd, -1, -1};
    }
    // The length includes the line feed, so "c" and Return make 2. From 3 characters up, line[3]
    // is at worst the closing zero.
    if (length <= 2) {
        print_error("Bad command syntax!");
        return refused;
    }
    if (cmd != 'm' && cmd != 'u' && cmd != 'c' && cmd != 's') {
        print_error("Unknown command!");
        return refused;
    }
    if (!is_letter(line[1])) {
        print_error("Bad x-coordinate!");
        return refused;
    }
    std::int32_t x = to_upper(line[1]) - 'A';
    if (!is_digit(line[2])) {
        print_error("Bad y-coordinate!");
        return refused;
    }
    std::int32_t y = line[2] - '0';
    if (is_digit(line[3])) {
        y = y * 10 + (line[3] - '0');
    }
    // The new size is not held against the current board, only cut to MAX_SIDE: sJ8 gives 10
    // columns and 9 rows, sZ99 gives 26 by 26.
    if (cmd == 's') {
        // The named square becomes the bottom-right one of the new board.
        return {cmd, std::min(x + 1, MAX_SIDE), std::min(y + 1, MAX_SIDE)};
    }
    // carry_out indexes the board with x and y unchecked, so the limits must hold here.
    if (x > board_width - 1) {
        print_error("X-coordinate out of range!");
        return refused;
    }
    if (y > board_height - 1) {
        print_error("Y-coordinate out of range!");
        return refused;
    }
    return {cmd, x, y};
}

} // namespace

Command read_command(const char* prompt)
{
    std::printf("\n%s: ", prompt);
    // Room for a command such as cB12 and the closing zero; the line feed then stays behind for
    // the next read_line to deal with.
    char line[5];
    if (!read_line(line, sizeof line)) {
        fatal_error("Error reading from stdin!");
    }
    return parse_command(line, static_cast<int>(std::strlen(line)));
}

void print_error(const char* message)
{
    std::printf("\nERROR: %s\n", message);
}

void fatal_error(const char* message)
{
    std::printf("\n*** Stopped due to error:\n***    %s\n***\n\n", message);
    flush_output();
    std::exit(2);
}

void wait_for_return()
{
    char line[2];
    read_line(line, sizeof line);
}
