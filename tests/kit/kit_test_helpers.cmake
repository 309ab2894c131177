# Helpers shared by the kit's and the windowed edition's tests.

# A stand-in for another program that records its argument vector.
add_executable(argv_recorder ${PROJECT_SOURCE_DIR}/tests/support/argv_recorder.cpp)

add_library(program_record STATIC ${PROJECT_SOURCE_DIR}/tests/support/program_record.cpp)
target_include_directories(program_record PUBLIC ${PROJECT_SOURCE_DIR}/tests/support)
target_compile_definitions(program_record PRIVATE ARGV_RECORDER="$<TARGET_FILE:argv_recorder>")
target_link_libraries(program_record PUBLIC Qt6::Test)
add_dependencies(program_record argv_recorder)

# Clicks, drags and modal dialogs as a player meets them.
add_library(real_input STATIC ${PROJECT_SOURCE_DIR}/tests/support/real_input.cpp)
target_include_directories(real_input PUBLIC ${PROJECT_SOURCE_DIR}/tests/support)
target_link_libraries(real_input PUBLIC modal_answer Qt6::Widgets Qt6::Test)
