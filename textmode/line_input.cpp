// Line reads into a small buffer, and what becomes of the rest of a cut line.
#include "line_input.h"

#include "output.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>

namespace {

// The last read stopped before the end of its line.
bool line_unfinished = false;

bool input_is_regular_file()
{
    struct stat status;
    return fstat(STDIN_FILENO, &status) == 0 && S_ISREG(status.st_mode);
}

// From a terminal or a pipe the tail of a cut line is discarded up to its
// line feed, and lines received in full stay for the next reads. A file is
// read on from the first byte not yet taken.
void drop_pending_input()
{
    if (!line_unfinished) {
        return;
    }
    line_unfinished = false;
    if (input_is_regular_file()) {
        return;
    }
    int c;
    do {
        c = std::getchar();
    } while (c != EOF && c != '\n');
}

} // namespace

bool read_line(char* buffer, int size)
{
    flush_output();
    drop_pending_input();
    // A zero byte is taken like any other, so it counts towards the limit and
    // the cut, but the text ends there for whoever reads the buffer.
    int taken = 0;
    while (taken < size - 1) {
        int c = std::getchar();
        if (c == EOF) {
            break;
        }
        buffer[taken++] = static_cast<char>(c);
        if (c == '\n') {
            break;
        }
    }
    buffer[taken] = '\0';
    line_unfinished = taken > 0 && taken == size - 1 && buffer[taken - 1] != '\n';
    return taken > 0;
}
