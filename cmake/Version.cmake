# The version and its date live in one place: the top entry of
# debian/changelog. CMake's project version (and with it the about box), the
# AppStream release and the Debian package all come from there.
#
# Sets LEXAMO_CHANGELOG_VERSION ("3.0.0") and LEXAMO_RELEASE_DATE
# ("2026-12-12"). Included before project().

set(lexamo_changelog ${CMAKE_CURRENT_LIST_DIR}/../debian/changelog)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${lexamo_changelog})

file(STRINGS ${lexamo_changelog} lexamo_changelog_head LIMIT_COUNT 1)
# A Debian revision, if the package ever gets one, is not part of the
# program's version.
if(NOT lexamo_changelog_head MATCHES "^lexamo \\(([0-9]+\\.[0-9]+\\.[0-9]+)(-[^)]*)?\\) ")
    message(FATAL_ERROR "debian/changelog: the first line must read \"lexamo (X.Y.Z) ...\", "
                        "not \"${lexamo_changelog_head}\"")
endif()
set(LEXAMO_CHANGELOG_VERSION ${CMAKE_MATCH_1})

# The trailer line of the top entry: " -- Name <mail>  Sat, 12 Dec 2026 ...".
file(STRINGS ${lexamo_changelog} lexamo_changelog_trailers REGEX "^ -- ")
list(GET lexamo_changelog_trailers 0 lexamo_changelog_trailer)
if(NOT lexamo_changelog_trailer MATCHES ", ([0-9]?[0-9]) ([A-Z][a-z][a-z]) ([0-9][0-9][0-9][0-9]) ")
    message(FATAL_ERROR "debian/changelog: no date in \"${lexamo_changelog_trailer}\"")
endif()
set(lexamo_day ${CMAKE_MATCH_1})
set(lexamo_month_name ${CMAKE_MATCH_2})
set(lexamo_year ${CMAKE_MATCH_3})
set(lexamo_months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
list(FIND lexamo_months ${lexamo_month_name} lexamo_month)
if(lexamo_month LESS 0)
    message(FATAL_ERROR "debian/changelog: unknown month \"${lexamo_month_name}\"")
endif()
math(EXPR lexamo_month "${lexamo_month} + 1")
if(lexamo_month LESS 10)
    set(lexamo_month 0${lexamo_month})
endif()
string(LENGTH "${lexamo_day}" lexamo_day_digits)
if(lexamo_day_digits EQUAL 1)
    set(lexamo_day 0${lexamo_day})
endif()
set(LEXAMO_RELEASE_DATE ${lexamo_year}-${lexamo_month}-${lexamo_day})
