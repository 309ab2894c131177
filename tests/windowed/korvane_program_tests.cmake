# The korvane program itself: under Xvfb with real X input, and without a
# display.
find_package(X11 REQUIRED)
add_executable(wm_delete_window ${CMAKE_CURRENT_LIST_DIR}/wm_delete_window.cpp)
target_link_libraries(wm_delete_window PRIVATE X11::X11)

add_test(NAME korvane_x11
  COMMAND ${CMAKE_CURRENT_LIST_DIR}/korvane_x11_test.sh $<TARGET_FILE:korvane>
          $<TARGET_FILE:wm_delete_window>)
set_tests_properties(korvane_x11 PROPERTIES TIMEOUT 90)

add_test(NAME korvane_no_display
  COMMAND ${CMAKE_CURRENT_LIST_DIR}/korvane_no_display_test.sh $<TARGET_FILE:korvane>)
set_tests_properties(korvane_no_display PROPERTIES TIMEOUT 60)

add_test(NAME korvane_qt_options
  COMMAND ${CMAKE_CURRENT_LIST_DIR}/korvane_qt_options_test.sh $<TARGET_FILE:korvane>)
set_tests_properties(korvane_qt_options PROPERTIES TIMEOUT 90)
