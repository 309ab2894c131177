#pragma once

// Drops the rest of a line that an earlier read took only in part, then reads
// one line into buffer, at most size - 1 characters and a closing zero byte;
// a line feed taken is the text's last character. Whatever was written to
// standard output is flushed first. Returns the number of characters taken:
// 0 only when the input ended, or failed, before the first one.
int read_line(char* buffer, int size);
