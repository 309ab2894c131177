// Stands in for another program: writes its argument vector, argv[0]
// included, each entry ended by a NUL, to a file of its own in the folder
// named by KORVANE_RECORD_DIR, then ends.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

int main(int argc, char** argv)
{
    const char* dir = std::getenv("KORVANE_RECORD_DIR");
    if (dir == nullptr) {
        return 2;
    }
    const std::string name = std::string(dir) + "/" + std::to_string(getpid());
    const std::string partial = name + ".part";
    std::FILE* out = std::fopen(partial.c_str(), "wb");
    if (out == nullptr) {
        return 2;
    }
    for (int i = 0; i < argc; ++i) {
        std::fputs(argv[i], out);
        std::fputc('\0', out);
    }
    std::fclose(out);
    // Whole records only: the reader never sees a half-written one.
    return std::rename(partial.c_str(), name.c_str()) == 0 ? 0 : 2;
}
