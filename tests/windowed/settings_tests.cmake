# The settings dialog, the settings edit cycle and the menu commands, driven
# through real widgets on the offscreen platform.
add_executable(settings_tests
  ${CMAKE_CURRENT_LIST_DIR}/settings_dialog_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/settings_cycle_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/menu_commands_test.cpp)
target_include_directories(settings_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(settings_tests PRIVATE windowed kit_test_main modal_answer real_input
  program_record scripted_random Qt6::Widgets Qt6::Test)
gtest_discover_tests(settings_tests PROPERTIES TIMEOUT 120)
