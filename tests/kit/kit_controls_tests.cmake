# The kit's controls on the offscreen platform: menus, dialog, label, scroll bar,
# destruction, and starting another program.
add_executable(kit_controls_tests
  ${CMAKE_CURRENT_LIST_DIR}/kit_menu_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/kit_dialog_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/kit_label_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/kit_scrollbar_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/kit_process_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/kit_destruction_test.cpp)
target_include_directories(kit_controls_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(kit_controls_tests PRIVATE kit kit_test_main real_input program_record
  Qt6::Widgets Qt6::Test)
gtest_discover_tests(kit_controls_tests PROPERTIES TIMEOUT 60)
