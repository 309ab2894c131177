# BoardWindow on the offscreen platform: layout, lattice, painting, play.
add_executable(board_window_tests
  ${CMAKE_CURRENT_LIST_DIR}/board_layout_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/board_lattice_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/board_paint_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/board_play_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/board_text_fit_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/board_shown_region_test.cpp)
target_include_directories(board_window_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(board_window_tests PRIVATE windowed kit_test_main modal_answer scripted_random
  Qt6::Widgets Qt6::Test)
target_compile_definitions(board_window_tests PRIVATE KORVANE_PICTURE_DIR="${CMAKE_BINARY_DIR}")
gtest_discover_tests(board_window_tests PROPERTIES TIMEOUT 120)
