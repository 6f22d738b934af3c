# One precompiled header of the standard library, GLM and fmt serves every target.
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/precompiled.cpp CONTENT "")
add_library(precompiled OBJECT ${PROJECT_BINARY_DIR}/precompiled.cpp)
target_precompile_headers(precompiled PRIVATE ${CMAKE_CURRENT_LIST_DIR}/precompiled.h)

function(ludo_common target)
    target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    if(NOT CMAKE_DISABLE_PRECOMPILE_HEADERS)
        target_precompile_headers(${target} REUSE_FROM precompiled)
    endif()
endfunction()

# The sources of the current folder and of the given subfolders, without the programs' *main.cpp.
function(ludo_sources result)
    list(TRANSFORM ARGN APPEND /*.cpp OUTPUT_VARIABLE patterns)
    file(GLOB sources CONFIGURE_DEPENDS *.cpp ${patterns})
    list(FILTER sources EXCLUDE REGEX "[/_]main\\.cpp$")
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

# ludo_library(<name> [FOLDERS sub...] [PUBLIC lib...] [PRIVATE lib...]): the current folder as a library.
function(ludo_library name)
    cmake_parse_arguments(ARG "" "" "FOLDERS;PUBLIC;PRIVATE" ${ARGN})
    ludo_sources(sources ${ARG_FOLDERS})
    add_library(${name} STATIC ${sources})
    target_link_libraries(${name} PUBLIC ${ARG_PUBLIC} PRIVATE ${ARG_PRIVATE})
    ludo_common(${name})
endfunction()

# ludo_program(<name> <main source> [INSTALL] LINKS lib...): a program in build/bin.
function(ludo_program name main)
    cmake_parse_arguments(ARG "INSTALL" "" "LINKS" ${ARGN})
    add_executable(${name} ${main})
    target_link_libraries(${name} PRIVATE ${ARG_LINKS})
    ludo_common(${name})
    if(ARG_INSTALL)
        install(TARGETS ${name})
    endif()
endfunction()

# ludo_tests(<name> [FOLDERS sub...] LINKS lib...): the current folder as a GoogleTest program in build/tests.
# CTest runs each test in a process of its own, with no display and no sound device.
function(ludo_tests name)
    cmake_parse_arguments(ARG "" "" "FOLDERS;LINKS" ${ARGN})
    ludo_sources(sources ${ARG_FOLDERS})
    add_executable(${name} ${sources})
    target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
    target_link_libraries(${name} PRIVATE ${ARG_LINKS} GTest::gmock_main)
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/tests)
    ludo_common(${name})
    # Labelled with the folder below tests/ ("lobby", "engine/net"): `ctest -L lobby` runs every suite of one folder.
    file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR}/tests ${CMAKE_CURRENT_SOURCE_DIR})
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES
        PROPERTIES TIMEOUT 600 LABELS ${folder})
endfunction()

# Adds every subfolder that has a CMakeLists.txt.
function(ludo_subfolders)
    file(GLOB lists CONFIGURE_DEPENDS */CMakeLists.txt)
    foreach(list IN LISTS lists)
        cmake_path(GET list PARENT_PATH folder)
        add_subdirectory(${folder})
    endforeach()
endfunction()
