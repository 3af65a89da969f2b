# What the browser build (Emscripten: emcmake cmake -S . -B build-web -G
# Ninja) needs before the targets every system shares, which the top-level
# CMakeLists.txt describes: C for Nettle, C++ exceptions that ASYNCIFY can
# carry, Emscripten's tools and node to run what the build makes.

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

# lexamo_nettle: Nettle from Debian's source package, for the core's cipher.
include(${CMAKE_CURRENT_LIST_DIR}/Nettle.cmake)
