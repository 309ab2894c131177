#include "line_input.h"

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

int read_line(char* buffer, int size)
{
    std::fflush(stdout);
    drop_pending_input();
    int length = 0;
    while (length < size - 1) {
        int c = std::getchar();
        if (c == EOF) {
            break;
        }
        buffer[length++] = static_cast<char>(c);
        if (c == '\n') {
            break;
        }
    }
    buffer[length] = '\0';
    line_unfinished = length > 0 && length == size - 1 && buffer[length - 1] != '\n';
    return length;
}
