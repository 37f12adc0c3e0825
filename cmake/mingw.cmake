# Cross-compiles for Windows with Debian's MinGW-w64. Q5_ARCH is i686 or x86_64.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR ${Q5_ARCH})
set(CMAKE_TRY_COMPILE_PLATFORM_VARIABLES Q5_ARCH)

set(CMAKE_C_COMPILER ${Q5_ARCH}-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER ${Q5_ARCH}-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER ${Q5_ARCH}-w64-mingw32-windres)
set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_CURRENT_LIST_DIR}/../scripts/wine)
