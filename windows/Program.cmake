# lexamo.exe: the program on the Win32 dialog backend (platform/win32).
#
# With the target `lexamo` defined here, the rest of the Windows build takes
# it up by itself: the installer and the zip carry lexamo.exe, the size
# budget and the DLL check cover it, and tests/windows adds the program's
# flow test.
#
# What lexamo.exe is made of:
#   - the core (lexamo_core), with the UTF-8/UTF-16 pair (verbdata/Utf16.h),
#   - lexamo_program: the toolkit-free framework (platform/), the program
#     (shell/) and the template and menu tables (resources/), as on Linux,
#   - lexamo_win32: the framework's Win32 backend (platform/win32/), in
#     place of Linux's lexamo_qt,
#   - lexamo_windows_executable_resources(... PROGRAM): icon 5, the version,
#     and in the same resource script the faces and logo, each named after
#     the picture the templates name, and the
#     manifest (common controls 6, per-monitor DPI awareness v2).
# The run-time libraries are linked statically (cmake/MinGW-w64.cmake).
option(LEXAMO_WIN32_PROGRAM "Build lexamo.exe on the Win32 dialog backend (platform/win32)" ON)
if(NOT LEXAMO_WIN32_PROGRAM)
    return()
endif()

add_library(lexamo_program STATIC)
target_link_libraries(lexamo_program PUBLIC lexamo_core)
# Only the one file that hands the version out knows it.
set_source_files_properties(shell/LexamoVersion.cpp PROPERTIES COMPILE_DEFINITIONS LEXAMO_VERSION="${PROJECT_VERSION}")
add_subdirectory(platform)
add_subdirectory(shell)
add_subdirectory(resources)

add_subdirectory(platform/win32)
# The program's framework calls are answered by the backend of this build.
target_link_libraries(lexamo_program INTERFACE lexamo_win32)

add_executable(lexamo WIN32 shell/main.cpp)
target_link_libraries(lexamo PRIVATE lexamo_program)
lexamo_windows_executable_resources(lexamo "Lexamo - Verbentrainer Französisch" PROGRAM)
