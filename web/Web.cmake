# The browser build: the same program compiled to WebAssembly with
# Emscripten (emcmake cmake -S . -B build-web -G Ninja), its dialogs drawn by
# the page (platform/web), served as static files. Included by the
# top-level CMakeLists.txt after the settings every build shares.
#
#   lexamo_core       the core (catalogue, data files with Nettle, quiz engine)
#   lexamo_nettle     Nettle from Debian's source package (web/Nettle.cmake)
#   lexamo_program    the toolkit-free framework, the template tables and
#                     the program layer, as on Linux
#   lexamo-data.js    the data tool, same commands as on Linux, run by node
#   Verben/*.dat      the course, encrypted by lexamo-data.js under node
#   lexamo.js/.wasm   the program on the browser backend (platform/web,
#                     which defines the target `lexamo`)
#   site/             everything a web server hands out (web/Site.cmake)
#
# Tests: the core's suites in node through CTest, the course compared with
# the Linux build's, and the page in headless Chromium (tests/web).

enable_language(C)

# C++ exceptions as JavaScript exceptions: the program's modal runs wait
# with ASYNCIFY, which binaryen cannot combine with wasm exceptions.
add_compile_options(-fexceptions)
add_link_options(-fexceptions)

# Emscripten's JavaScript optimizer, run by emcc at the link, needs Debian's
# node modules (acorn); node 20 must not bring its own fetch, which
# Emscripten's output mistakes for a browser's.
set(LEXAMO_NODE_PATH /usr/share/nodejs CACHE PATH "Node modules Emscripten's tools need (Debian: /usr/share/nodejs)")
set(CMAKE_C_LINKER_LAUNCHER ${CMAKE_COMMAND} -E env NODE_PATH=${LEXAMO_NODE_PATH})
set(CMAKE_CXX_LINKER_LAUNCHER ${CMAKE_COMMAND} -E env NODE_PATH=${LEXAMO_NODE_PATH})
find_program(LEXAMO_NODE NAMES node nodejs REQUIRED)
set(CMAKE_CROSSCOMPILING_EMULATOR ${LEXAMO_NODE} --no-experimental-fetch)

# Programs run by node (the data tool, the tests) see the host's files as
# they are, exit with main's status, and grow their memory as they need.
set(LEXAMO_NODE_LINK_OPTIONS -sNODERAWFS=1 -sEXIT_RUNTIME=1 -sALLOW_MEMORY_GROWTH=1)

include(${CMAKE_CURRENT_LIST_DIR}/Nettle.cmake)

# The core: catalogue, data files, quiz engine. Standard library and Nettle.
add_library(lexamo_core STATIC)
target_include_directories(lexamo_core PUBLIC ${PROJECT_SOURCE_DIR})
target_link_libraries(lexamo_core PUBLIC lexamo_nettle)

add_subdirectory(catalog)
add_subdirectory(verbdata)
add_subdirectory(quiz)

add_subdirectory(tools/common)
add_subdirectory(tools/lexamo-data)
target_link_options(lexamo-data PRIVATE ${LEXAMO_NODE_LINK_OPTIONS})
add_subdirectory(data)

# The program, written once, as on Linux and Windows; the backend that
# completes it is platform/web.
add_library(lexamo_program STATIC)
target_link_libraries(lexamo_program PUBLIC lexamo_core)
# Only the one file that hands the version out knows it.
set_source_files_properties(shell/LexamoVersion.cpp PROPERTIES COMPILE_DEFINITIONS LEXAMO_VERSION="${PROJECT_VERSION}")
add_subdirectory(platform)
add_subdirectory(shell)
add_subdirectory(resources)

# The browser backend and the program `lexamo` (lexamo.js + lexamo.wasm):
# platform/web/CMakeLists.txt links it with lexamo_program, lexamo_core and
# lexamo_nettle.
if(EXISTS ${PROJECT_SOURCE_DIR}/platform/web/CMakeLists.txt)
    add_subdirectory(platform/web)
else()
    # Configured again once the folder appears.
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/platform)
endif()

include(CTest)
set(LEXAMO_LINUX_BUILD_DIR "" CACHE PATH
    "A Linux build folder of the same sources (lexamo-data, Verben/) to compare the course with")

# The site: page, program, course, help, icons, manifest, service worker.
include(${CMAKE_CURRENT_LIST_DIR}/Site.cmake)

if(BUILD_TESTING)
    # GoogleTest from Debian's sources (package googletest), built here with
    # Emscripten; the tests run single-threaded in node.
    set(LEXAMO_GOOGLETEST_SOURCE_DIR /usr/src/googletest CACHE PATH "GoogleTest sources to build for the browser build")
    set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
    set(gtest_disable_pthreads ON CACHE BOOL "" FORCE)
    add_subdirectory(${LEXAMO_GOOGLETEST_SOURCE_DIR} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL SYSTEM)
    add_subdirectory(tests)
endif()
