# Installation rules and the Debian package.
#
#   cmake -DBRENLOWICK_STATION_DIR=/var/lib/brenlowick ...   (scripts/package.sh does this)
#   cmake --install <build> [--prefix /usr]
#   cpack --config <build>/CPackConfig.cmake                  -> brenlowick_<version>_amd64.deb
#
# An installed program never writes its own folder: its station folder (drive C:, home of the
# settings file and the log) is BRENLOWICK_STATION_DIR, which the package's maintainer scripts
# create setgid and group-writable for the group "brenlowick".

include(GNUInstallDirs)

set(BRENLOWICK_HOMEPAGE "https://brenlowick.org" CACHE STRING
    "Homepage named in the AppStream metainfo (its screenshots/ holds the pictures it names)")
set(BRENLOWICK_RELEASE_DATE "2026-12-13" CACHE STRING "Release date named in the metainfo")
set(app_id org.brenlowick.Brenlowick)

install(TARGETS brenlowick RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
if(TARGET brenlowick-log)
    install(TARGETS brenlowick-log RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
endif()

install(FILES ${PROJECT_SOURCE_DIR}/packaging/${app_id}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
configure_file(${PROJECT_SOURCE_DIR}/packaging/${app_id}.metainfo.xml.in
               ${PROJECT_BINARY_DIR}/packaging/${app_id}.metainfo.xml @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/packaging/${app_id}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# The icon: the drawing for every size, and pictures at the usual sizes of the hicolor theme.
set(icon_folder ${PROJECT_SOURCE_DIR}/data/icons)
if(EXISTS ${icon_folder}/brenlowick.svg)
    install(FILES ${icon_folder}/brenlowick.svg
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps RENAME ${app_id}.svg)
endif()
foreach(size 16 24 32 48 64 128 256)
    if(EXISTS ${icon_folder}/brenlowick-${size}.png)
        install(FILES ${icon_folder}/brenlowick-${size}.png
                DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
                RENAME ${app_id}.png)
    endif()
endforeach()

# Manual pages and the Debian changelog, compressed as Debian wants them (no time stamp in the
# archive, so that two builds give the same bytes).
find_program(GZIP_PROGRAM gzip REQUIRED)
set(compressed_docs)
foreach(page brenlowick.1 brenlowick-log.1)
    if(EXISTS ${PROJECT_SOURCE_DIR}/docs/man/${page})
        add_custom_command(OUTPUT ${PROJECT_BINARY_DIR}/man/${page}.gz
            COMMAND ${CMAKE_COMMAND} -E make_directory ${PROJECT_BINARY_DIR}/man
            COMMAND ${GZIP_PROGRAM} -9nc ${PROJECT_SOURCE_DIR}/docs/man/${page}
                    > ${PROJECT_BINARY_DIR}/man/${page}.gz
            DEPENDS ${PROJECT_SOURCE_DIR}/docs/man/${page} VERBATIM)
        list(APPEND compressed_docs ${PROJECT_BINARY_DIR}/man/${page}.gz)
        install(FILES ${PROJECT_BINARY_DIR}/man/${page}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
    endif()
endforeach()
add_custom_command(OUTPUT ${PROJECT_BINARY_DIR}/packaging/changelog.gz
    COMMAND ${CMAKE_COMMAND} -E make_directory ${PROJECT_BINARY_DIR}/packaging
    COMMAND ${GZIP_PROGRAM} -9nc ${PROJECT_SOURCE_DIR}/packaging/debian/changelog
            > ${PROJECT_BINARY_DIR}/packaging/changelog.gz
    DEPENDS ${PROJECT_SOURCE_DIR}/packaging/debian/changelog VERBATIM)
list(APPEND compressed_docs ${PROJECT_BINARY_DIR}/packaging/changelog.gz)
add_custom_target(compressed_docs ALL DEPENDS ${compressed_docs})
install(FILES ${PROJECT_BINARY_DIR}/packaging/changelog.gz
              ${PROJECT_SOURCE_DIR}/packaging/debian/copyright
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/brenlowick)
# Both guides with the pictures they show, as they stand in docs/ (the librarian guide links the
# desk guide and the pictures by relative paths).
install(FILES ${PROJECT_SOURCE_DIR}/docs/desk-guide.md ${PROJECT_SOURCE_DIR}/docs/librarian-guide.md
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/brenlowick)
install(DIRECTORY ${PROJECT_SOURCE_DIR}/docs/screenshots
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/brenlowick
        FILES_MATCHING PATTERN "*.png")

# The Debian package. lintian reports no error and no warning on it; it leaves two tags of
# its lowest level, information: binary-has-unneeded-section (.comment, the compiler's version
# note, which strip keeps) and, without scripts/package.sh's flags, hardening-no-fortify-functions.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME brenlowick)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Brenlowick developers")
set(CPACK_PACKAGE_CONTACT "Brenlowick developers <developers@brenlowick.org>")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${BRENLOWICK_HOMEPAGE})
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The maintainer scripts create the group with groupadd (package passwd). The windows are laid
# out for Liberation Sans, the first of the program's substitutes for "MS Sans Serif" that
# Debian has: with a wider font some captions would not fit their controls whole.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "passwd, fonts-liberation")
# The desk's own translations are inside the executable; Qt's, for the standard buttons of its
# message boxes (Yes, No, OK), come from Debian's package.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "offline circulation desk for libraries")
# CPack indents every line and turns the empty line into the paragraph mark " .".
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Brenlowick keeps a library's circulation desk working while the central
circulation system cannot be reached: check items out and in (also
back-dated), renew them, check reserve items out and in, and register new
patrons, by scanning barcodes. Every transaction becomes one line of a log
file in the central system's request format, to be loaded into the central
system later; several stations may share one log. Receipts go to the
default printer.

The package also holds brenlowick-log, which checks, summarises and merges
logs before they are loaded.")
set(CPACK_DEBIAN_PACKAGE_CONTROL_EXTRA
    ${PROJECT_SOURCE_DIR}/packaging/debian/postinst
    ${PROJECT_SOURCE_DIR}/packaging/debian/postrm)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
include(CPack)
