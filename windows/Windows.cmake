# The Windows build: cross-compiled with MinGW-w64 (cmake/MinGW-w64.cmake),
# its programs and tests run under Wine. Included by the top-level
# CMakeLists.txt after the settings both builds share.
#
#   lexamo_core        the core (catalogue, data files with the CryptoAPI
#                      cipher and the UTF-16 edge, quiz engine)
#   lexamo-data.exe    the data tool, same commands as on Linux
#   Verben/*.dat       the course, encrypted by lexamo-data.exe under Wine
#   lexamo.chm         the German help (windows/help)
#   windows/art        the SVG art as icons and bitmaps
#   windows/resources  resource scripts and the manifest:
#                      lexamo_windows_executable_resources(), lexamo_program_resources
#   lexamo.exe         windows/Program.cmake (LEXAMO_WIN32_PROGRAM)
#   lexamo_installer   the NSIS installer and the portable zip (windows/installer)
#
# Tests: the core's suites under Wine through CTest.

enable_language(C RC)

# The build generates files with Python scripts (the art, the help, the
# course's accent letters).
find_package(Python3 REQUIRED COMPONENTS Interpreter)

# Unicode throughout: the W functions, and TCHAR as wchar_t; no ANSI
# function is reached by accident. Windows 10 is the oldest system served
# (per-monitor DPI awareness v2).
add_compile_definitions(UNICODE _UNICODE WIN32_LEAN_AND_MEAN NOMINMAX _WIN32_WINNT=0x0A00 WINVER=0x0A00)

# Programs of this build run under Wine, in one prefix per build folder.
set(LEXAMO_WINE_PREFIX ${CMAKE_BINARY_DIR}/wine-prefix)
set(LEXAMO_RUN_UNDER_WINE ${CMAKE_CURRENT_LIST_DIR}/wine/run-under-wine)
set(CMAKE_CROSSCOMPILING_EMULATOR ${LEXAMO_RUN_UNDER_WINE} ${LEXAMO_WINE_PREFIX})

# The core: catalogue, data files, quiz engine. Standard library and the
# Windows API only.
add_library(lexamo_core STATIC)
target_include_directories(lexamo_core PUBLIC ${PROJECT_SOURCE_DIR})

add_subdirectory(catalog)
add_subdirectory(verbdata)
add_subdirectory(quiz)
add_subdirectory(windows/art)
add_subdirectory(windows/resources)
add_subdirectory(windows/help)

add_subdirectory(tools/common)
add_subdirectory(tools/lexamo-data)
target_link_options(lexamo-data PRIVATE -municode)
lexamo_windows_executable_resources(lexamo-data "Lexamo-Datenwerkzeug: Kursdateien verschlüsseln, entschlüsseln, prüfen")
add_subdirectory(data)

# lexamo.exe, once the Win32 dialog backend is there (LEXAMO_WIN32_PROGRAM).
include(windows/Program.cmake)

add_subdirectory(windows/installer)

# The start-up comparison: bench/windows/run-startup-bench.
add_subdirectory(bench/windows)

include(CTest)
set(LEXAMO_LINUX_BUILD_DIR "" CACHE PATH
    "A Linux build folder of the same sources (lexamo-data, Verben/) to compare the course with")
if(BUILD_TESTING)
    # GoogleTest from Debian's sources (package googletest), built here with
    # the cross compiler.
    set(LEXAMO_GOOGLETEST_SOURCE_DIR /usr/src/googletest CACHE PATH "GoogleTest sources to build for Windows")
    set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
    add_subdirectory(${LEXAMO_GOOGLETEST_SOURCE_DIR} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL SYSTEM)
    add_subdirectory(tests)
endif()
