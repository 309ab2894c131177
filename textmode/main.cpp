// korvtext's main loop: the board, then a command, game after game until q or the end of input.
#include "command_reader.h"
#include "game_state.h"
#include "line_input.h"
#include "output.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace {

constexpr const char* command_prompt = "Your command (cXY, mXY, uXY, sXY, n, q, h)";

// The decimal number at the start of an answer after blanks and tabs, with
// an optional sign; 0 when there are no digits.
std::int32_t leading_number(const char* text)
{
    while (*text == ' ' || *text == '\t') {
        ++text;
    }
    bool negative = *text == '-';
    if (*text == '-' || *text == '+') {
        ++text;
    }
    std::int32_t value = 0;
    // The answer holds at most 3 characters, so this cannot overflow.
    while (*text >= '0' && *text <= '9') {
        value = value * 10 + (*text - '0');
        ++text;
    }
    return negative ? -value : value;
}

// Asks for the number of satellites of a new board until the answer is
// between 1 and its number of squares.
std::int32_t ask_satellite_count(std::int32_t width, std::int32_t height)
{
    std::int32_t most = std::min(width * height, MAX_SQUARES);
    for (;;) {
        std::printf("Number of satellites (1-%i): ", most);
        char answer[4];
        if (!read_line(answer, sizeof answer)) {
            fatal_error("Error reading from stdin!");
        }
        std::int32_t count = leading_number(answer);
        if (count >= 1 && count <= most) {
            return count;
        }
    }
}

// Carries out one command; false when it is h, a refused line, or a mark or
// check that the square does not allow, which the help pages answer.
bool carry_out(const Command& command)
{
    switch (command.cmd) {
    case 'q':
        flush_output();
        std::exit(0);
    case 'n':
        init_board(board_width, board_height, satellite_count);
        return true;
    case 's':
        init_board(command.x, command.y, ask_satellite_count(command.x, command.y));
        return true;
    case 'm':
        if (board[command.x][command.y].checked) {
            return false;
        }
        board[command.x][command.y].marked = 1;
        return true;
    case 'c': {
        Square& square = board[command.x][command.y];
        if (square.marked || square.checked) {
            return false;
        }
        square.checked = 1;
        if (square.satellite) {
            ++found;
        } else {
            ++misses;
        }
        return true;
    }
    case 'u':
        board[command.x][command.y].marked = 0;
        return true;
    default:
        return false;
    }
}

} // namespace

int main()
{
    init_output();
    srandom(static_cast<unsigned>(std::time(nullptr)));
    show_help();
    init_board(board_width, board_height, satellite_count);
    for (;;) {
        while (found < satellite_count) {
            print_board();
            if (!carry_out(read_command(command_prompt))) {
                show_help();
            }
        }
        print_board();
        print_end_message();
        init_board(board_width, board_height, satellite_count);
    }
}
