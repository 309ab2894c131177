// main of the tests that drive real Qt widgets: the offscreen platform, one
// application object for the whole program, then GoogleTest.
#include "ui_application.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    std::string runtimeDir =
        (std::filesystem::temp_directory_path() / ("korvane-test-" + std::to_string(getpid())))
            .string();
    std::filesystem::create_directories(runtimeDir);
    std::filesystem::permissions(runtimeDir, std::filesystem::perms::owner_all);
    setenv("XDG_RUNTIME_DIR", runtimeDir.c_str(), 1);

    testing::InitGoogleTest(&argc, argv);
    int result;
    {
        UI_Application app(argc, argv);
        result = RUN_ALL_TESTS();
    }
    std::filesystem::remove_all(runtimeDir);
    return result;
}
