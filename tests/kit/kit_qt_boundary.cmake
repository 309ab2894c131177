# Code written against the kit, as windowed/ is, builds with every public
# header of the kit and cannot include Qt. Two sources that differ only in
# an include of <QWidget>, built on demand by kit_qt_boundary_test.sh.
get_target_property(kit_public_headers kit HEADER_SET)
set(kit_includes "")
foreach(header IN LISTS kit_public_headers)
  cmake_path(GET header FILENAME name)
  string(APPEND kit_includes "#include \"${name}\"\n")
endforeach()
file(CONFIGURE OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/boundary/kit_only.cpp
  CONTENT "${kit_includes}")
file(CONFIGURE OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/boundary/kit_and_qt.cpp
  CONTENT "${kit_includes}#include <QWidget>\n")

add_library(kit_boundary_kit_only OBJECT EXCLUDE_FROM_ALL
  ${CMAKE_CURRENT_BINARY_DIR}/boundary/kit_only.cpp)
target_link_libraries(kit_boundary_kit_only PRIVATE kit)
add_library(kit_boundary_kit_and_qt OBJECT EXCLUDE_FROM_ALL
  ${CMAKE_CURRENT_BINARY_DIR}/boundary/kit_and_qt.cpp)
target_link_libraries(kit_boundary_kit_and_qt PRIVATE kit)

add_test(NAME kit_qt_boundary
  COMMAND ${CMAKE_CURRENT_LIST_DIR}/kit_qt_boundary_test.sh ${CMAKE_COMMAND} ${CMAKE_BINARY_DIR})
set_tests_properties(kit_qt_boundary PROPERTIES TIMEOUT 120)
