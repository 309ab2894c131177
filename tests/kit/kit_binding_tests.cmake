# The bindings and intervals, without Qt.
add_executable(kit_binding_tests
  ${CMAKE_CURRENT_LIST_DIR}/binding_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/interval_test.cpp)
target_link_libraries(kit_binding_tests PRIVATE kit GTest::gtest_main)
gtest_discover_tests(kit_binding_tests PROPERTIES TIMEOUT 30)
