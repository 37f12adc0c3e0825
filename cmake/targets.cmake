# q5_add_library(<name> [EXCEPT <regex>] [LINK <library>...])
# The current folder's sources as one static library.
function(q5_add_library name)
    cmake_parse_arguments(ARG "" "EXCEPT" "LINK" ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} *.cpp)
    if(ARG_EXCEPT)
        list(FILTER sources EXCLUDE REGEX ${ARG_EXCEPT})
    endif()
    add_library(${name} STATIC ${sources})
    target_link_libraries(${name} PUBLIC options ${ARG_LINK})
endfunction()

# q5_add_plugin(<name> DESCRIPTION <text> HELP <file> SOURCES <file>... LINK <library>...)
# A DLL with the host's four exports, a version resource and its help file beside it. The libraries
# go in whole, with the units that no window uses.
function(q5_add_plugin name)
    cmake_parse_arguments(ARG "" "DESCRIPTION;HELP" "SOURCES;LINK" ${ARGN})
    configure_file(${PROJECT_SOURCE_DIR}/cmake/version.rc.in ${name}-version.rc @ONLY)
    configure_file(${PROJECT_SOURCE_DIR}/help/${ARG_HELP} ${PROJECT_BINARY_DIR}/bin/Help/${ARG_HELP} COPYONLY)

    add_library(${name} MODULE ${ARG_SOURCES} ${CMAKE_CURRENT_BINARY_DIR}/${name}-version.rc)
    set_target_properties(${name} PROPERTIES PREFIX "")
    target_link_options(${name} PRIVATE -Wl,--kill-at,--dynamicbase,--nxcompat)
    target_link_libraries(${name} PRIVATE dll_runtime)
    foreach(library IN LISTS ARG_LINK)
        target_link_libraries(${name} PRIVATE $<LINK_LIBRARY:WHOLE_ARCHIVE,${library}>)
        set_target_properties(${name} PROPERTIES LINK_LIBRARY_OVERRIDE_${library} WHOLE_ARCHIVE)
    endforeach()
endfunction()

# q5_add_tests(<name> [EXCEPT <regex>] [LINK <library>...] [NEEDS <target>...] [SOUND])
# The current folder's sources as the test program <name>_tests. NEEDS names the DLLs and programs that
# it loads. With SOUND, suites named *RealTimeSound run apart, under the label "sound".
function(q5_add_tests name)
    cmake_parse_arguments(ARG "SOUND" "EXCEPT" "LINK;NEEDS" ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} *.cpp)
    if(ARG_EXCEPT)
        list(FILTER sources EXCLUDE REGEX ${ARG_EXCEPT})
    endif()
    add_executable(${name}_tests ${sources})
    target_link_libraries(${name}_tests PRIVATE test_main ${ARG_LINK})
    # Optimising GoogleTest's macros takes longer than running them.
    target_compile_options(${name}_tests PRIVATE -O0)
    if(ARG_NEEDS)
        add_dependencies(${name}_tests ${ARG_NEEDS})
    endif()

    add_test(NAME ${name} COMMAND ${name}_tests --gtest_filter=-*RealTimeSound.*)
    set_tests_properties(${name} PROPERTIES TIMEOUT 1200)
    if(ARG_SOUND)
        add_test(NAME ${name}_sound COMMAND ${name}_tests --gtest_filter=*RealTimeSound.*)
        set_tests_properties(${name}_sound PROPERTIES TIMEOUT 600 LABELS sound)
    endif()
endfunction()
