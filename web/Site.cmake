# The site folder, build-web/site/: everything a static web server hands out,
# assembled by web/assemble-site.py once the program `lexamo` is built.
#
#   index.html, *.css, *.js     the page: every file directly in web/ with
#                               one of LEXAMO_PAGE_EXTENSIONS (this folder's
#                               build files, *.cmake, *.py, *.md, stay out)
#   manifest.webmanifest        the web app manifest (web/)
#   service-worker.js           web/service-worker.js with the list of the
#                               site's files and a version made from them
#   lexamo.js, lexamo.wasm      the program
#   Verben/<name>.dat           the course, as on the desktop
#   help/*.html, help/hilfe.css the help pages (resources/help, with the
#                               browser's passages)
#   art/*.svg                   the pictures (resources/art)
#   icons/lexamo-192.png, icons/lexamo-512.png   the icon, from art/app-icon.svg

set(LEXAMO_SITE_DIR ${CMAKE_BINARY_DIR}/site)
set(LEXAMO_PAGE_EXTENSIONS html css js webmanifest svg png ico woff2)

if(NOT TARGET lexamo)
    message(STATUS "No browser backend (platform/web): no program, no site")
    return()
endif()

set(page_globs)
foreach(extension IN LISTS LEXAMO_PAGE_EXTENSIONS)
    list(APPEND page_globs ${PROJECT_SOURCE_DIR}/web/*.${extension})
endforeach()
file(GLOB page_files CONFIGURE_DEPENDS ${page_globs})
file(GLOB help_sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/resources/help/*.html ${PROJECT_SOURCE_DIR}/resources/help/*.css)
file(GLOB art_files CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/resources/art/*.svg)

# The icon at the sizes a home screen asks for.
find_program(LEXAMO_RSVG_CONVERT rsvg-convert REQUIRED)
set(icon_dir ${CMAKE_CURRENT_BINARY_DIR}/web-icons)
set(icons)
foreach(size 192 512)
    set(icon ${icon_dir}/lexamo-${size}.png)
    add_custom_command(OUTPUT ${icon}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${icon_dir}
        COMMAND ${LEXAMO_RSVG_CONVERT} --width ${size} --height ${size} --keep-aspect-ratio
            --output ${icon} ${PROJECT_SOURCE_DIR}/resources/art/app-icon.svg
        DEPENDS ${PROJECT_SOURCE_DIR}/resources/art/app-icon.svg
        COMMENT "Rendering the icon at ${size} px"
        VERBATIM)
    list(APPEND icons ${icon})
endforeach()

# The help pages with the browser's passages (what its help window is, what
# to do when it does not open), one source with the Qt help and the CHM.
set(help_selector ${PROJECT_SOURCE_DIR}/resources/help/select-passages.py)
set(help_dir ${CMAKE_CURRENT_BINARY_DIR}/web-help)
set(help_files)
foreach(source IN LISTS help_sources)
    get_filename_component(name ${source} NAME)
    list(APPEND help_files ${help_dir}/${name})
endforeach()
add_custom_command(OUTPUT ${help_files}
    COMMAND ${CMAKE_COMMAND} -E rm -rf ${help_dir}
    COMMAND Python3::Interpreter ${help_selector} web ${PROJECT_SOURCE_DIR}/resources/help ${help_dir}
    DEPENDS ${help_sources} ${help_selector}
    COMMENT "Selecting the browser help's passages"
    VERBATIM)

set(course_files)
foreach(name IN LISTS LEXAMO_TENSE_FILES)
    list(APPEND course_files ${PROJECT_BINARY_DIR}/Verben/${name}.dat)
endforeach()

set(site_stamp ${CMAKE_CURRENT_BINARY_DIR}/site.stamp)
set(assembler ${PROJECT_SOURCE_DIR}/web/assemble-site.py)
add_custom_command(OUTPUT ${site_stamp}
    COMMAND Python3::Interpreter ${assembler}
        --site ${LEXAMO_SITE_DIR}
        --program $<TARGET_FILE:lexamo> $<TARGET_FILE_DIR:lexamo>/$<TARGET_FILE_BASE_NAME:lexamo>.wasm
        --page ${page_files}
        --service-worker ${PROJECT_SOURCE_DIR}/web/service-worker.js
        --course ${course_files}
        --help-pages ${help_files}
        --art ${art_files}
        --icons ${icons}
    COMMAND ${CMAKE_COMMAND} -E touch ${site_stamp}
    DEPENDS ${assembler} lexamo course_data ${page_files} ${PROJECT_SOURCE_DIR}/web/service-worker.js
        ${course_files} ${help_files} ${art_files} ${icons}
    COMMENT "Assembling the site in ${LEXAMO_SITE_DIR}"
    VERBATIM)
add_custom_target(lexamo_site ALL DEPENDS ${site_stamp})
