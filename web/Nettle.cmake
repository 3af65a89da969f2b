# Nettle for the browser: Debian's source package (apt-get source nettle,
# which scripts/web fetches), configured with emconfigure and built with
# emmake into this build folder. The program uses its RC2, MD5, MD2 and CBC
# through verbdata/VerbCipherNettle.cpp, the same source as on Linux.
#
#   lexamo_nettle   the static library and its headers (<nettle/...>)

set(LEXAMO_NETTLE_SOURCE_DIR "" CACHE PATH
    "Nettle's unpacked source (Debian's source package, e.g. nettle-3.8.1)")
if(NOT EXISTS "${LEXAMO_NETTLE_SOURCE_DIR}/configure")
    message(FATAL_ERROR "The browser build needs Nettle's source: -DLEXAMO_NETTLE_SOURCE_DIR=<unpacked apt-get source nettle> "
        "(scripts/web fetches it); \"${LEXAMO_NETTLE_SOURCE_DIR}\" has no configure script")
endif()

find_program(LEXAMO_EMCONFIGURE emconfigure HINTS ${EMSCRIPTEN_ROOT_PATH} REQUIRED)
find_program(LEXAMO_EMMAKE emmake HINTS ${EMSCRIPTEN_ROOT_PATH} REQUIRED)

include(ExternalProject)
set(nettle_prefix ${CMAKE_BINARY_DIR}/nettle)
set(nettle_library ${nettle_prefix}/lib/libnettle.a)
# Nettle is optimised as the rest of this build.
string(TOUPPER "${CMAKE_BUILD_TYPE}" nettle_build_type)
set(nettle_cflags "${CMAKE_C_FLAGS} ${CMAKE_C_FLAGS_${nettle_build_type}}")
ExternalProject_Add(lexamo_nettle_build
    SOURCE_DIR ${LEXAMO_NETTLE_SOURCE_DIR}
    PREFIX ${nettle_prefix}
    BINARY_DIR ${nettle_prefix}/build
    INSTALL_DIR ${nettle_prefix}
    CONFIGURE_COMMAND ${CMAKE_COMMAND} -E env "CFLAGS=${nettle_cflags}"
        ${LEXAMO_EMCONFIGURE} <SOURCE_DIR>/configure --host=wasm32-unknown-emscripten --prefix=<INSTALL_DIR>
        --libdir=<INSTALL_DIR>/lib --disable-assembler --disable-shared --disable-documentation
        --disable-public-key --disable-openssl --disable-fat
    BUILD_COMMAND ${LEXAMO_EMMAKE} make libnettle.a
    INSTALL_COMMAND ${LEXAMO_EMMAKE} make install-headers install-static
    BUILD_BYPRODUCTS ${nettle_library}
    LOG_CONFIGURE ON LOG_BUILD ON LOG_INSTALL ON LOG_OUTPUT_ON_FAILURE ON
    USES_TERMINAL_BUILD OFF)

# The headers' folder must exist when the imported target is defined.
file(MAKE_DIRECTORY ${nettle_prefix}/include)
add_library(lexamo_nettle STATIC IMPORTED GLOBAL)
set_target_properties(lexamo_nettle PROPERTIES
    IMPORTED_LOCATION ${nettle_library}
    INTERFACE_INCLUDE_DIRECTORIES ${nettle_prefix}/include)
add_dependencies(lexamo_nettle lexamo_nettle_build)
