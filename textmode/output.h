#pragma once

// What korvtext writes: the board, the help pages and the end-of-game box.

// Makes standard output fully buffered and picks how the satellite is
// written; call before anything is printed.
void init_output();
// Writes out what standard output holds. If standard output has failed, now
// or earlier, says so on standard error and ends the program with status 2:
// a run whose output was lost must not pass for a good one.
void flush_output();

void print_board();
// Both help pages, each closed by a pause.
void show_help();
// The box around the end-of-game sentence, then a pause.
void print_end_message();
