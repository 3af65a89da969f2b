# What `cmake --install` puts where (GNUInstallDirs, relative to the prefix):
#
#   bin/lexamo                     launcher: changes to share/lexamo, starts the program
#   bin/lexamo-data                the data tool
#   libexec/lexamo/lexamo          the program
#   share/lexamo/Verben/*.dat      the course
#   share/lexamo/lexamo.qhc, .qch  the help collection
#   share/applications/de.vandrel.lexamo.desktop
#   share/icons/hicolor/scalable/apps/lexamo.svg
#   share/metainfo/de.vandrel.lexamo.metainfo.xml
#   share/man/man1/lexamo.1, lexamo-data.1
#   share/doc/lexamo/LICENSE, changelog  unless LEXAMO_INSTALL_DOCS is OFF
#
# The tree is relocatable: the launcher finds the program and the data folder
# relative to itself, and the program finds the help relative to itself.
# The build tree keeps its own layout (everything side by side in build/).

include(GNUInstallDirs)

set(LEXAMO_INSTALL_PROGRAM_DIR ${CMAKE_INSTALL_LIBEXECDIR}/lexamo)
set(LEXAMO_INSTALL_DATA_DIR ${CMAKE_INSTALL_DATADIR}/lexamo)
set(LEXAMO_INSTALL_DOC_DIR ${CMAKE_INSTALL_DATAROOTDIR}/doc/lexamo)
set(LEXAMO_APP_ID de.vandrel.lexamo)

# Relative paths between the installed folders, for the launcher and the
# program; computed on the configured prefix, they hold for any other.
set(lexamo_full_program_dir ${CMAKE_INSTALL_FULL_LIBEXECDIR}/lexamo)
set(lexamo_full_data_dir ${CMAKE_INSTALL_FULL_DATADIR}/lexamo)
file(RELATIVE_PATH LEXAMO_DATA_FROM_BIN ${CMAKE_INSTALL_FULL_BINDIR} ${lexamo_full_data_dir})
file(RELATIVE_PATH LEXAMO_PROGRAM_FROM_BIN ${CMAKE_INSTALL_FULL_BINDIR} ${lexamo_full_program_dir}/lexamo)
file(RELATIVE_PATH LEXAMO_DATA_FROM_PROGRAM ${lexamo_full_program_dir} ${lexamo_full_data_dir})

# The help is looked for beside the executable (the build tree) and else here.
target_compile_definitions(lexamo_qt PRIVATE LEXAMO_INSTALLED_DATA_DIR="${LEXAMO_DATA_FROM_PROGRAM}")

configure_file(${PROJECT_SOURCE_DIR}/packaging/lexamo.in ${PROJECT_BINARY_DIR}/packaging/lexamo @ONLY)
configure_file(${PROJECT_SOURCE_DIR}/packaging/${LEXAMO_APP_ID}.metainfo.xml.in
               ${PROJECT_BINARY_DIR}/packaging/${LEXAMO_APP_ID}.metainfo.xml @ONLY)
foreach(page lexamo.1 lexamo-data.1)
    configure_file(${PROJECT_SOURCE_DIR}/packaging/${page}.in ${PROJECT_BINARY_DIR}/packaging/${page} @ONLY)
endforeach()

# Both link only system libraries: no run path into the prefix, which
# qt_standard_project_setup() would otherwise give installed executables.
set_target_properties(lexamo lexamo-data PROPERTIES INSTALL_RPATH "")

install(TARGETS lexamo RUNTIME DESTINATION ${LEXAMO_INSTALL_PROGRAM_DIR})
install(TARGETS lexamo-data RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(PROGRAMS ${PROJECT_BINARY_DIR}/packaging/lexamo DESTINATION ${CMAKE_INSTALL_BINDIR})

# The installed help collection. Assistant keeps each user's copy of a
# collection under the collection's cache directory and, once it has a copy,
# keeps the pages it registered there, wherever a later collection of the same
# name points. A build tree's collection must therefore not share the cache
# directory with an installed one, or the installed program would show the
# pages of whichever build tree the user opened first; and each version gets
# its own, so that an upgrade starts from its own pages and search index.
# Same pages, same file names, so the collection finds lexamo.qch beside it.
set(lexamo_installed_help ${PROJECT_BINARY_DIR}/packaging/help)
set(LEXAMO_HELP_QCH ${lexamo_installed_help}/lexamo.qch)
set(LEXAMO_HELP_CACHE_DIR Lexamo/Hilfe-${PROJECT_VERSION})
configure_file(${PROJECT_SOURCE_DIR}/resources/help/lexamo.qhcp.in ${lexamo_installed_help}/lexamo.qhcp @ONLY)
add_custom_command(
    OUTPUT ${lexamo_installed_help}/lexamo.qch ${lexamo_installed_help}/lexamo.qhc
    COMMAND ${CMAKE_COMMAND} -E copy ${PROJECT_BINARY_DIR}/lexamo.qch ${lexamo_installed_help}/lexamo.qch
    COMMAND ${CMAKE_COMMAND} -E rm -f ${lexamo_installed_help}/lexamo.qhc
    COMMAND ${LEXAMO_QHELPGENERATOR} ${lexamo_installed_help}/lexamo.qhcp -o ${lexamo_installed_help}/lexamo.qhc
    DEPENDS lexamo_help ${PROJECT_BINARY_DIR}/lexamo.qch ${lexamo_installed_help}/lexamo.qhcp
    COMMENT "Generating the installed help collection"
    VERBATIM)
add_custom_target(lexamo_installed_help ALL
    DEPENDS ${lexamo_installed_help}/lexamo.qch ${lexamo_installed_help}/lexamo.qhc)

install(DIRECTORY ${PROJECT_BINARY_DIR}/Verben DESTINATION ${LEXAMO_INSTALL_DATA_DIR}
        FILES_MATCHING PATTERN "*.dat")
install(FILES ${lexamo_installed_help}/lexamo.qhc ${lexamo_installed_help}/lexamo.qch
        DESTINATION ${LEXAMO_INSTALL_DATA_DIR})

install(FILES ${PROJECT_SOURCE_DIR}/packaging/${LEXAMO_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/lexamo.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES ${PROJECT_BINARY_DIR}/packaging/${LEXAMO_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${PROJECT_BINARY_DIR}/packaging/lexamo.1 ${PROJECT_BINARY_DIR}/packaging/lexamo-data.1
        DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
# A distribution package puts the licence and the changelog where the
# distribution keeps them (Debian: debian/copyright, dh_installchangelogs).
option(LEXAMO_INSTALL_DOCS "Install LICENSE and the changelog into share/doc/lexamo" ON)
if(LEXAMO_INSTALL_DOCS)
    install(FILES ${PROJECT_SOURCE_DIR}/LICENSE ${PROJECT_SOURCE_DIR}/debian/changelog
            DESTINATION ${LEXAMO_INSTALL_DOC_DIR})
endif()
