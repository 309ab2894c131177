#pragma once

// Makes standard output fully buffered and picks how the satellite is
// written; call before anything is printed.
void init_output();

void print_board();
// Both help pages, each closed by a pause.
void show_help();
// The box around the end-of-game sentence, then a pause.
void print_end_message();
