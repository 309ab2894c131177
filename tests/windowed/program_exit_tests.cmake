# build/korvane as a process, on the offscreen platform, played by a
# preloaded script.
add_library(program_script_hook SHARED
  ${CMAKE_CURRENT_LIST_DIR}/program_script_hook.cpp
  ${PROJECT_SOURCE_DIR}/tests/support/real_input.cpp
  ${PROJECT_SOURCE_DIR}/tests/support/modal_answer.cpp)
target_include_directories(program_script_hook PRIVATE ${PROJECT_SOURCE_DIR}/tests/support)
target_link_libraries(program_script_hook PRIVATE Qt6::Widgets Qt6::Test)

add_executable(program_exit_tests ${CMAKE_CURRENT_LIST_DIR}/program_exit_test.cpp)
target_link_libraries(program_exit_tests PRIVATE Qt6::Core GTest::gtest_main)
target_compile_definitions(program_exit_tests PRIVATE
  SCRIPT_HOOK="$<TARGET_FILE:program_script_hook>"
  KORVANE_PROGRAM="$<TARGET_FILE:korvane>")
add_dependencies(program_exit_tests program_script_hook korvane)
gtest_discover_tests(program_exit_tests PROPERTIES TIMEOUT 120)
