# The Debian package that `cpack --config build/CPackConfig.cmake` makes:
# manual pages, changelog, copyright file and description, all from the
# sources that already say them, so the package cannot drift from the tree.

# Debian wants a maintainer address, and lintian rejects a name alone. The
# project has no mailing address, so it gives its name with an address in the
# reserved .invalid domain (RFC 6761), which can never reach anybody by
# mistake. Whoever builds packages for their school sets their own.
set(CAPACITORES_PACKAGE_CONTACT "CAPACITORES <capacitores@capacitores.invalid>"
    CACHE STRING "Maintainer of the Debian package: \"Name <address>\"")

set(docdir ${CMAKE_INSTALL_DATADIR}/doc/${PROJECT_NAME})
set(packaging ${CMAKE_CURRENT_BINARY_DIR}/packaging)
file(MAKE_DIRECTORY ${packaging})

# The changelog and the software-centre description name the release the
# build says it is; a version bumped in one place only stops the build.
file(STRINGS docs/changelog changelog_head LIMIT_COUNT 1)
if(NOT changelog_head MATCHES "^${PROJECT_NAME} \\(${PROJECT_VERSION}\\) ")
    message(FATAL_ERROR "docs/changelog starts with \"${changelog_head}\", "
                        "not with release ${PROJECT_VERSION}")
endif()
file(READ assets/capacitores.metainfo.xml metainfo)
string(REGEX MATCH "<release version=\"([^\"]*)\"" release "${metainfo}")
if(NOT CMAKE_MATCH_1 STREQUAL PROJECT_VERSION)
    message(FATAL_ERROR "the newest release in capacitores.metainfo.xml is "
                        "\"${CMAKE_MATCH_1}\", not ${PROJECT_VERSION}")
endif()

# Manual pages and changelog, compressed as Debian ships them. The manual
# pages take the release from the build. -n keeps the time stamp out, so the
# same sources give the same package.
find_program(GZIP_PROGRAM gzip)
if(UNIX AND NOT APPLE AND GZIP_PROGRAM)
    configure_file(docs/capacitores.1.in ${packaging}/capacitores.1 @ONLY)
    configure_file(docs/capacitores-gallery.1.in ${packaging}/capacitores-gallery.1 @ONLY)
    configure_file(docs/changelog ${packaging}/changelog COPYONLY)
    set(compressed)
    foreach(source capacitores.1 capacitores-gallery.1 changelog)
        set(gz ${packaging}/${source}.gz)
        add_custom_command(OUTPUT ${gz}
            COMMAND ${GZIP_PROGRAM} -9 -n -c ${packaging}/${source} > ${gz}
            DEPENDS ${packaging}/${source}
            COMMENT "Compressing ${source}"
            VERBATIM)
        list(APPEND compressed ${gz})
    endforeach()
    add_custom_target(capacitores_docs ALL DEPENDS ${compressed})
    install(FILES ${packaging}/capacitores.1.gz ${packaging}/capacitores-gallery.1.gz
            DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
    install(FILES ${packaging}/changelog.gz DESTINATION ${docdir})
endif()

# The machine-readable copyright file: the tree's own licensing (.reuse/dep5)
# followed by the licence texts, those Debian ships referred to by path.
file(READ .reuse/dep5 copyright)
string(REGEX REPLACE " AND " " and " copyright "${copyright}")
string(APPEND copyright "
License: GPL-3.0-or-later
 This program is free software: you can redistribute it and/or modify it
 under the terms of the GNU General Public License as published by the Free
 Software Foundation, either version 3 of the License, or (at your option)
 any later version.
 .
 This program is distributed in the hope that it will be useful, but WITHOUT
 ANY WARRANTY; without even the implied warranty of MERCHANTABILITY or
 FITNESS FOR A PARTICULAR PURPOSE. See the GNU General Public License for
 more details.
 .
 On Debian systems, the complete text of the GNU General Public License
 version 3 can be found in `/usr/share/common-licenses/GPL-3'.

License: CC0-1.0
 On Debian systems, the complete text of the Creative Commons CC0 1.0
 Universal Public Domain Dedication can be found in
 `/usr/share/common-licenses/CC0-1.0'.

License: CC-BY-SA-4.0
")
file(STRINGS LICENSES/CC-BY-SA-4.0.txt licence_lines)
foreach(line IN LISTS licence_lines)
    if(line STREQUAL "")
        string(APPEND copyright " .\n")
    else()
        string(APPEND copyright " ${line}\n")
    endif()
endforeach()
file(CONFIGURE OUTPUT ${packaging}/copyright CONTENT "${copyright}" @ONLY)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
             .reuse/dep5 LICENSES/CC-BY-SA-4.0.txt docs/changelog assets/capacitores.metainfo.xml)
install(FILES ${packaging}/copyright DESTINATION ${docdir})

# The package's description is the English one of the software centres:
# its summary, its first paragraph and its list, wrapped as dpkg shows them.
string(REGEX MATCH "<summary xml:lang=\"en\">([^<]*)</summary>" summary "${metainfo}")
set(summary "${CMAKE_MATCH_1}")
string(REGEX MATCH "<description>(.*)</description>[ \n]*<launchable" about "${metainfo}")
set(about "${CMAKE_MATCH_1}")
string(REGEX MATCH "<p xml:lang=\"en\">([^<]*)</p>" paragraph "${about}")
string(REGEX REPLACE "[ \n]+" " " paragraph "${CMAKE_MATCH_1}")
string(STRIP "${paragraph}" paragraph)
string(REGEX MATCHALL "<li xml:lang=\"en\">[^<]*</li>" items "${about}")
if(summary STREQUAL "" OR paragraph STREQUAL "" OR NOT items)
    message(FATAL_ERROR "capacitores.metainfo.xml has no English summary, paragraph or list")
endif()

# Breaks text into lines of at most 78 columns after the given indent.
function(capacitores_wrap out text indent first_indent)
    string(REPLACE " " ";" words "${text}")
    set(result "")
    set(line "${first_indent}")
    set(fresh TRUE)
    foreach(word IN LISTS words)
        string(LENGTH "${line} ${word}" width)
        if(NOT fresh AND width GREATER 78)
            string(APPEND result "${line}\n")
            set(line "${indent}${word}")
        elseif(fresh)
            set(line "${line}${word}")
        else()
            set(line "${line} ${word}")
        endif()
        set(fresh FALSE)
    endforeach()
    set(${out} "${result}${line}" PARENT_SCOPE)
endfunction()

capacitores_wrap(description "${paragraph}" "" "")
string(APPEND description "\n\nIt covers:")
foreach(item IN LISTS items)
    string(REGEX REPLACE "<li xml:lang=\"en\">([^<]*)</li>" "\\1" item "${item}")
    capacitores_wrap(wrapped "${item}" "    " " * ")
    string(APPEND description "\n${wrapped}")
endforeach()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ${PROJECT_NAME})
set(CPACK_PACKAGE_VENDOR "CAPACITORES")
set(CPACK_PACKAGE_CONTACT "${CAPACITORES_PACKAGE_CONTACT}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${summary}")
# CPack puts the summary in front, and strips the last line, so a closing
# newline keeps the last list item indented like the others.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "${description}\n")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The X11 platform plugin, the SVG image plugin that draws zoomed pictures
# and the course's typeface are loaded at run time, so the library scan
# cannot find them.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, libqt6svg6, fonts-liberation2")
# The toolkit's translations put the file and print dialogs of the result
# sheet and of the teacher's window into Portuguese; without them those
# dialogs speak English. The teacher's window reads the sheets' records
# itself and needs no PDF library; its printing module, like the course's,
# is found by the library scan.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n")
include(CPack)
