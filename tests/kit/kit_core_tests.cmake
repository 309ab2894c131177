# The kit's values, drawing surface, views and message box on the offscreen
# platform.
add_executable(kit_core_tests
  ${CMAKE_CURRENT_LIST_DIR}/kit_values_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/kit_surface_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/kit_view_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/kit_message_box_test.cpp)
target_include_directories(kit_core_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(kit_core_tests PRIVATE kit kit_internals kit_test_main modal_answer
  Qt6::Widgets Qt6::Test)
gtest_discover_tests(kit_core_tests PROPERTIES TIMEOUT 60)
