// korvtext's output: buffered standard output, the board, the help pages and the end box.
#include "output.h"

#include "command_reader.h"
#include "game_state.h"

#include <langinfo.h>
#include <unistd.h>

#include <cerrno>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>

namespace {

// The satellite is the byte 0xCF, the sun of code page 850. A UTF-8 terminal
// would show that byte as an invalid character, so there it is written as
// the same sign in UTF-8.
const char* satellite_symbol = "\xCF";

// Asks the locale named by the environment for its character set. Output to a file or pipe answers
// false at once, so the single byte is kept there.
bool terminal_is_utf8()
{
    if (!isatty(STDOUT_FILENO) || !std::setlocale(LC_CTYPE, "")) {
        return false;
    }
    bool utf8 = std::strcmp(nl_langinfo(CODESET), "UTF-8") == 0;
    // The program goes back to the "C" locale, so the user's locale serves this one question only.
    std::setlocale(LC_CTYPE, "C");
    return utf8;
}

// Large enough for the biggest board with its prompt, so a command costs one write.
char output_buffer[1 << 16];

void print_lines(const char* const* lines, std::size_t count)
{
    for (std::size_t i = 0; i < count; ++i) {
        std::printf("%s\n", lines[i]);
    }
}

// Starts with a line feed and ends without one, so whatever follows must begin its own line. The
// first '+' falls in the fourth column, under the bar that "%2i |" prints.
void print_border()
{
    std::printf("\n   +");
    for (std::int32_t x = 0; x < board_width; ++x) {
        std::printf("---+");
    }
}

// Fills the three places and the bar that match "---+" in the border. A satellite on an unchecked
// square prints the same as an empty one, so the board does not give it away. The checked tests
// come first, but carry_out keeps a square from being both marked and checked.
void print_cell(const Square& square)
{
    if (square.checked && square.satellite) {
        std::printf(" %s |", satellite_symbol);
    } else if (square.checked) {
        // The count is 0 to 8, a single digit, so the cell keeps its width.
        std::printf(" %i |", square.directions);
    } else if (square.marked) {
        std::printf(" m |");
    } else {
        std::printf("   |");
    }
}

constexpr const char* help_commands[] = {
    "\n------------------------------------------------------------------",
    "Syntax:\n=======\n",
    "   <cmd>[x-coord][y-coord]\n",
    "Commands:\n=========\n",
    "   c - checks position (X,Y). Ex: cB4",
    "   m - puts a mark over position (X,Y). Ex: mA2",
    "   u - removes a mark from position (X,Y). Ex: uA2",
    "   s - Changes the size of the board and restarts game. Ex: sJ8",
    "   n - Restarts game whith current size",
    "   q - Quits the game",
    "   h - brings up this text",
    "\n                 PRESS RETURN TO CONTINUE!\n",
};

// Breaks off in mid-sentence: show_help prints the line with the satellite sign next, since that
// sign is known only at run time, and help_counts carries the sentence on.
constexpr const char* help_goal[] = {
    "Description:\n===========\n",
    "   The goal is to find a given number of satellites. To check if",
    "   there is a satellite on a position you use the c-command. If",
};

constexpr const char* help_counts[] = {
    "   otherwise there comes a number indicating in how many of the",
    "   eight directions from this square there is a satellite in. Notice",
    "   the number DOES NOT say how many satellites there are in these",
    "   directions, just how many DIRECTIONS there are satellites in!",
    "   The mark and unmark commands are applied for the user to mark a",
    "   sqaure he/she knows is empty.",
    "------------------------------------------------------------------",
    "\nPRESS RETURN TO CONTINUE!\n",
};

// The width includes both asterisks, so the loop starts at 2: a width of 47 puts 45 characters
// between them.
void print_box_edge(int width, char inside)
{
    std::printf("*");
    for (int i = 2; i < width; ++i) {
        std::printf("%c", inside);
    }
    std::printf("*\n");
}

} // namespace

void init_output()
{
    // The buffer must outlive all printing, up to the flush at exit, which is why it is static and
    // not local. setvbuf has to come before the first output on the stream.
    std::setvbuf(stdout, output_buffer, _IOFBF, sizeof output_buffer);
    if (terminal_is_utf8()) {
        satellite_symbol = "\u00A4";
    }
}

void flush_output()
{
    // A full buffer is written out in the middle of a printf, and a failure there can leave
    // nothing for fflush to report; ferror still remembers it.
    if (std::fflush(stdout) == 0 && !std::ferror(stdout)) {
        return;
    }
    std::fprintf(stderr, "korvtext: cannot write to standard output: %s\n", std::strerror(errno));
    // Not exit(): it would only try the failing stream once more.
    std::_Exit(2);
}

void print_board()
{
    std::printf("\n\n   ");
    for (std::int32_t x = 0; x < board_width; ++x) {
        // Four characters per column, like the cells, which puts the letter above the middle of
        // its cell. MAX_SIDE of 26 makes Z the last letter.
        std::printf("  %c ", 'A' + x);
    }
    for (std::int32_t y = 0; y < board_height; ++y) {
        print_border();
        std::printf("\n%2i |", y);
        for (std::int32_t x = 0; x < board_width; ++x) {
            print_cell(board[x][y]);
        }
    }
    // The loop draws a border above each row, so the bottom edge is still to come.
    print_border();
    std::printf("\n\nSatellites left to find: %i\n", satellite_count - found);
    std::printf("You have checked %i empty squares!\n\n", misses);
}

void show_help()
{
    print_lines(help_commands, std::size(help_commands));
    // The pause also brings the page to the screen, because read_line flushes the buffered output
    // before it waits.
    wait_for_return();
    print_lines(help_goal, std::size(help_goal));
    std::printf("   there is a satilite the square is marked with a \"sun\" (%s)\n",
                satellite_symbol);
    print_lines(help_counts, std::size(help_counts));
    wait_for_return();
}

void print_end_message()
{
    char sentence[64];
    std::snprintf(sentence, sizeof sentence, "* After %i misses you found the %i satellites! *",
                  misses, found);
    // The sentence carries its own asterisks at both ends, so its length is the width of the box.
    // With 12 misses and 4 satellites that is 47; three digits in both numbers make 50, within the
    // 64 bytes.
    int width = static_cast<int>(std::strlen(sentence));
    print_box_edge(width, '*');
    print_box_edge(width, ' ');
    std::printf("%s\n", sentence);
    print_box_edge(width, ' ');
    print_box_edge(width, '*');
    std::printf("\n");
    wait_for_return();
}
