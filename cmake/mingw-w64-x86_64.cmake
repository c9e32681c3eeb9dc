# Cross-compiling for 64-bit Windows with Debian's mingw-w64 (scripts/windows.sh).
#
# The posix thread model of the compilers (x86_64-w64-mingw32-g++-posix): Qt 6 needs std::thread,
# which the win32 thread model lacks. Programs and libraries are looked up in the mingw-w64
# system folder and in CMAKE_FIND_ROOT_PATH's further entries (Qt for Windows adds its own
# prefix there through its toolchain file), never in the build machine's /usr.

set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(mingw_triplet x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${mingw_triplet}-gcc-posix)
set(CMAKE_CXX_COMPILER ${mingw_triplet}-g++-posix)
set(CMAKE_RC_COMPILER ${mingw_triplet}-windres)

list(APPEND CMAKE_FIND_ROOT_PATH /usr/${mingw_triplet})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
