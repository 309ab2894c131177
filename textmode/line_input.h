#pragma once

// Reading standard input a line at a time into a small buffer.

// Drops the rest of a line that an earlier read took only in part (a regular
// file is read on from where that read stopped), then reads one line into
// buffer, at most size - 1 characters and a closing zero byte; a line feed
// taken is the text's last character, and a zero byte read ends the text
// early. Whatever was written to standard output is flushed first.
// False only when the input ended, or failed, before the first character.
bool read_line(char* buffer, int size);
