# What the Windows build (MinGW-w64, cmake/MinGW-w64.cmake) adds to the
# targets of both systems, which the top-level CMakeLists.txt describes with
# this build's settings. Its programs and tests run under Wine.
#
#   lexamo.exe         its resources: icon, version, the dialogs' pictures
#                      and the manifest (with LEXAMO_WIN32_PROGRAM)
#   windows/art        the SVG art as icons and bitmaps
#   windows/resources  resource scripts and the manifest:
#                      lexamo_windows_executable_resources(), lexamo_program_resources
#   lexamo.chm         the German help (windows/help)
#   lexamo_installer   the NSIS installer and the portable zip (windows/installer)
#   bench/windows      the start-up comparison (run-startup-bench)
#
# Tests: the core's suites, the backend's and the Windows build's own under
# Wine through CTest (tests/).

add_subdirectory(windows/art)
add_subdirectory(windows/resources)
add_subdirectory(windows/help)

target_link_options(lexamo-data PRIVATE -municode)
lexamo_windows_executable_resources(lexamo-data "Lexamo-Datenwerkzeug: Kursdateien verschlüsseln, entschlüsseln, prüfen")

# lexamo.exe's icon and version, and in the same resource script the faces
# and the logo, each named after the picture the templates name, and the
# manifest (common controls 6, per-monitor DPI awareness v2). The run-time
# libraries are linked statically (cmake/MinGW-w64.cmake). With the target
# there, the installer and the zip carry lexamo.exe, the size budget and the
# DLL check cover it, and tests/win32 is built.
if(TARGET lexamo)
    lexamo_windows_executable_resources(lexamo "Lexamo - Verbentrainer Französisch" PROGRAM)
endif()

add_subdirectory(windows/installer)
add_subdirectory(bench/windows)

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
