// main of the tests that drive real Qt widgets: the offscreen platform, one
// application object for the whole program, then GoogleTest.
#include "offscreen_session.h"
#include "ui_application.h"

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    const OffscreenSession session("korvane-test");
    testing::InitGoogleTest(&argc, argv);
    UI_Application app(argc, argv);
    return RUN_ALL_TESTS();
}
