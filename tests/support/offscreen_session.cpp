// Sets QT_QPA_PLATFORM and XDG_RUNTIME_DIR for the test program, and cleans up after it.
#include "offscreen_session.h"

#include <cstdlib>
#include <filesystem>
#include <unistd.h>

// The process id in the folder name keeps test programs that run at the same time apart.
OffscreenSession::OffscreenSession(const std::string& name)
    : runtimeDir((std::filesystem::temp_directory_path() / (name + "-" + std::to_string(getpid())))
                     .string())
{
    // Qt reads this when the application object is made, so a later change would have no effect.
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    std::filesystem::create_directories(runtimeDir);
    std::filesystem::permissions(runtimeDir, std::filesystem::perms::owner_all);
    setenv("XDG_RUNTIME_DIR", runtimeDir.c_str(), 1);
}

OffscreenSession::~OffscreenSession()
{
    std::error_code ignored;
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    std::filesystem::remove_all(runtimeDir, ignored);
}
