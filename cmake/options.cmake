option(Q5_CHECKED "Library assertions and undefined-behaviour traps" OFF)

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)

add_link_options(-static)
if(Q5_CHECKED)
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
    add_compile_options(
        "$<$<COMPILE_LANGUAGE:CXX>:-O1;-fsanitize=undefined,float-cast-overflow;-fno-sanitize=vptr>"
        "$<$<COMPILE_LANGUAGE:CXX>:-fsanitize-undefined-trap-on-error>")
else()
    add_compile_options("$<$<COMPILE_LANGUAGE:CXX>:-O2>")
endif()

if(CMAKE_SIZEOF_VOID_P EQUAL 4)
    # SSE2 arithmetic rounds as the 64-bit build does. A host promises only a 4-byte aligned stack.
    add_compile_options("$<$<COMPILE_LANGUAGE:CXX>:-msse2;-mfpmath=sse;-mincoming-stack-boundary=2>")
endif()

# What our own code, but not GoogleTest, is compiled with.
add_library(options INTERFACE)
target_include_directories(options INTERFACE ${PROJECT_SOURCE_DIR})
target_compile_definitions(options INTERFACE WIN32_LEAN_AND_MEAN NOMINMAX _WIN32_WINNT=0x0601)
target_compile_options(options INTERFACE
    "$<$<COMPILE_LANGUAGE:CXX>:-Wall;-Wextra;-Wpedantic;-Wshadow=local;-Wno-missing-field-initializers;-Werror>")
