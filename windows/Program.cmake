# lexamo.exe: the program on the Win32 dialog backend (platform/win32).
#
# Off until that backend exists: configure with -DLEXAMO_WIN32_PROGRAM=ON
# (scripts/windows passes it on once this file builds). With the target
# `lexamo` defined here, the rest of the Windows build takes it up by
# itself: the installer and the zip carry lexamo.exe, the size budget and
# the DLL check cover it, and tests/windows adds the program's flow test.
#
# What lexamo.exe is made of:
#   - the core (lexamo_core) and the UTF-8/UTF-16 pair (lexamo_utf16,
#     windows/Utf16.h),
#   - the toolkit-free framework API (platform/) with its Win32 backend
#     (platform/win32/), the program (shell/), the template and menu tables
#     (resources/, without its Qt resources on Windows),
#   - lexamo_program_resources: the faces and logo (windows/resources/
#     PictureResources.h maps the templates' picture names to them) and the
#     manifest (common controls 6, per-monitor DPI awareness v2),
#   - lexamo_windows_executable_resources(): icon 5 and the version.
# The run-time libraries are linked statically (cmake/MinGW-w64.cmake).
option(LEXAMO_WIN32_PROGRAM "Build lexamo.exe on the Win32 dialog backend (platform/win32)" OFF)
if(NOT LEXAMO_WIN32_PROGRAM)
    return()
endif()

# The layers' own CMakeLists add their sources to lexamo_ui, as on Linux;
# on WIN32 they must leave out Qt.
add_library(lexamo_ui STATIC)
target_include_directories(lexamo_ui PUBLIC ${PROJECT_SOURCE_DIR})
target_link_libraries(lexamo_ui PUBLIC lexamo_core lexamo_utf16)
target_compile_definitions(lexamo_ui PUBLIC LEXAMO_VERSION="${PROJECT_VERSION}")
add_subdirectory(platform)
add_subdirectory(shell)
add_subdirectory(resources)

add_executable(lexamo WIN32 shell/main.cpp)
target_link_libraries(lexamo PRIVATE lexamo_ui lexamo_program_resources)
lexamo_windows_executable_resources(lexamo "Lexamo - Verbentrainer Französisch")
