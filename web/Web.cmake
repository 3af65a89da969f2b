# What the browser build (Emscripten, web/Toolchain.cmake) adds to the
# targets every system shares, which the top-level CMakeLists.txt describes
# with this build's settings. Its programs and tests run in node and in
# headless Chromium.
#
#   lexamo.js/.wasm   the program on the browser backend (platform/web)
#   lexamo-data.js    the data tool, same commands as on Linux, run by node;
#                     it encrypts the course Verben/*.dat
#   site/             everything a web server hands out (web/Site.cmake)
#
# Tests: the core's suites in node through CTest, the course compared with
# the Linux build's, and the page in headless Chromium (tests/web).

target_link_options(lexamo-data PRIVATE ${LEXAMO_NODE_LINK_OPTIONS})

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
