# Cross-compiles Lexamo for 64-bit Windows with MinGW-w64 (Debian:
# g++-mingw-w64-x86-64-posix, the compilers with POSIX threads, which
# std::thread needs). The C and C++ run-time libraries, libgcc and
# winpthread are linked statically: an executable needs no DLL that
# Windows itself does not have.
#
#   cmake -S . -B build-win -G Ninja --toolchain cmake/MinGW-w64.cmake
#
# Programs built here run under Wine on Linux (windows/wine/run-under-wine,
# set up by windows/Windows.cmake as the cross-compiling emulator).
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(LEXAMO_MINGW_TRIPLET x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${LEXAMO_MINGW_TRIPLET}-gcc-posix)
set(CMAKE_CXX_COMPILER ${LEXAMO_MINGW_TRIPLET}-g++-posix)
set(CMAKE_RC_COMPILER ${LEXAMO_MINGW_TRIPLET}-windres)
set(CMAKE_OBJDUMP ${LEXAMO_MINGW_TRIPLET}-objdump)

# Headers and libraries come from the MinGW-w64 tree only; the build's own
# tools (python3, chmcmd, makensis, wine) from the host.
set(CMAKE_FIND_ROOT_PATH /usr/${LEXAMO_MINGW_TRIPLET})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++")
