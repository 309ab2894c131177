#pragma once
// Starting another program without waiting for it.

// Starts another program and returns at once, without waiting for it: no
// shell, the file found on PATH by its plain name, argv (ended by a null
// entry) passed as it is, argv[0] included. No child is left behind as a
// zombie. Answers the new process's id, or -1 when it could not be started.
long UI_StartProgram(const char* file, const char* const argv[]);
