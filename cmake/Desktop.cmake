# Installing Fretscape as a desktop program: the executables, the data it
# ships, the desktop entry, the AppStream metadata and the icons; and a
# Debian package of the same (cpack -G DEB).
include(GNUInstallDirs)

set(FRETSCAPE_APP_ID org.fretscape.Fretscape)

# Where the installed program finds its shipped data, relative to itself.
file(RELATIVE_PATH FRETSCAPE_DATA_FROM_BIN ${CMAKE_INSTALL_FULL_BINDIR}
     ${CMAKE_INSTALL_FULL_DATADIR}/fretscape)
set_property(SOURCE src/ui/ProgramFolder.cpp APPEND PROPERTY
  COMPILE_DEFINITIONS FRETSCAPE_DATA_FROM_BIN="${FRETSCAPE_DATA_FROM_BIN}")

# The icon, drawn by the artwork generator at every size and as SVG; the
# pixel sizes are embedded too, for the window.
set(FRETSCAPE_ICON_DIR ${FRETSCAPE_ART_DIR}/icons)
set(FRETSCAPE_ICON_SIZES 16 32 48 64 128 256)
set(FRETSCAPE_ICON_PNGS)
foreach(size ${FRETSCAPE_ICON_SIZES})
  list(APPEND FRETSCAPE_ICON_PNGS ${FRETSCAPE_ICON_DIR}/icon-${size}.png)
endforeach()
add_custom_command(
  OUTPUT ${FRETSCAPE_ICON_PNGS} ${FRETSCAPE_ICON_DIR}/icon.svg
  COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen
          $<TARGET_FILE:fretscape-artgen> --icons ${FRETSCAPE_ICON_DIR}
  DEPENDS fretscape-artgen
  COMMENT "Drawing the program's icon")
set_source_files_properties(${FRETSCAPE_ICON_PNGS} ${FRETSCAPE_ICON_DIR}/icon.svg
  PROPERTIES GENERATED TRUE)
qt_add_resources(fretscape_ui "programicon" PREFIX "/art" BASE ${FRETSCAPE_ART_DIR}
                 FILES ${FRETSCAPE_ICON_PNGS})
add_custom_target(fretscape_icons ALL DEPENDS ${FRETSCAPE_ICON_DIR}/icon.svg)

install(TARGETS fretscape fretscape-cli fretscape-render RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${FRETSCAPE_EXAMPLE_BUTTONS} DESTINATION ${CMAKE_INSTALL_DATADIR}/fretscape/buttons)
# The desktop entry starts the program by name where the prefix's bin is on
# every PATH, else by its full path: a per-user install into ~/.local must
# start from the menu also when ~/.local/bin is not on the PATH.
install(CODE "
  set(FRETSCAPE_ENTRY_SOURCE \"${PROJECT_SOURCE_DIR}/data/desktop/${FRETSCAPE_APP_ID}.desktop\")
  set(FRETSCAPE_ENTRY_MADE \"${CMAKE_BINARY_DIR}/desktop/${FRETSCAPE_APP_ID}.desktop\")
  set(FRETSCAPE_ENTRY_BINDIR \"${CMAKE_INSTALL_BINDIR}\")
  set(FRETSCAPE_ENTRY_DESTINATION \"${CMAKE_INSTALL_DATADIR}/applications\")
  include(\"${PROJECT_SOURCE_DIR}/cmake/InstallDesktopEntry.cmake\")
")
install(FILES data/desktop/${FRETSCAPE_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
foreach(size ${FRETSCAPE_ICON_SIZES})
  install(FILES ${FRETSCAPE_ICON_DIR}/icon-${size}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
          RENAME ${FRETSCAPE_APP_ID}.png)
endforeach()
install(FILES ${FRETSCAPE_ICON_DIR}/icon.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
        RENAME ${FRETSCAPE_APP_ID}.svg)

# The default settings, copied to the user's folder on the first start.
install(FILES data/settings/Fretscape.ini DESTINATION ${CMAKE_INSTALL_DATADIR}/fretscape)

# Manual pages, compressed as Debian keeps them; "-n" leaves the time out,
# so that the same page gives the same bytes.
set(FRETSCAPE_MAN_PAGES fretscape fretscape-cli fretscape-render)
set(FRETSCAPE_MAN_FILES)
foreach(page ${FRETSCAPE_MAN_PAGES})
  set(made ${CMAKE_BINARY_DIR}/man/${page}.1.gz)
  add_custom_command(
    OUTPUT ${made}
    COMMAND ${CMAKE_COMMAND} -E copy ${PROJECT_SOURCE_DIR}/data/man/${page}.1
            ${CMAKE_BINARY_DIR}/man/${page}.1
    COMMAND gzip -9nf ${CMAKE_BINARY_DIR}/man/${page}.1
    DEPENDS ${PROJECT_SOURCE_DIR}/data/man/${page}.1 VERBATIM)
  list(APPEND FRETSCAPE_MAN_FILES ${made})
endforeach()
# The package's change log and copyright, where Debian looks for them.
set(FRETSCAPE_DEB_CHANGELOG ${CMAKE_BINARY_DIR}/debian/changelog.Debian.gz)
add_custom_command(
  OUTPUT ${FRETSCAPE_DEB_CHANGELOG}
  COMMAND ${CMAKE_COMMAND} -E copy ${PROJECT_SOURCE_DIR}/data/debian/changelog
          ${CMAKE_BINARY_DIR}/debian/changelog.Debian
  COMMAND gzip -9nf ${CMAKE_BINARY_DIR}/debian/changelog.Debian
  DEPENDS ${PROJECT_SOURCE_DIR}/data/debian/changelog VERBATIM)
add_custom_target(fretscape_docs ALL DEPENDS ${FRETSCAPE_MAN_FILES} ${FRETSCAPE_DEB_CHANGELOG})
install(FILES ${FRETSCAPE_MAN_FILES} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES data/debian/copyright ${FRETSCAPE_DEB_CHANGELOG}
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/fretscape)
install(FILES data/debian/lintian-overrides DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides
        RENAME fretscape)

# The version stands in the AppStream release and the Debian change log too.
file(READ data/desktop/${FRETSCAPE_APP_ID}.metainfo.xml FRETSCAPE_METAINFO)
file(STRINGS data/debian/changelog FRETSCAPE_CHANGELOG_TOP LIMIT_COUNT 1)
if(NOT FRETSCAPE_METAINFO MATCHES "<release version=\"${PROJECT_VERSION}\""
   OR NOT FRETSCAPE_CHANGELOG_TOP MATCHES "^fretscape \\(${PROJECT_VERSION}-")
  message(FATAL_ERROR "The AppStream release and data/debian/changelog must name version ${PROJECT_VERSION}")
endif()

# The Debian package. Libraries are found by dpkg-shlibdeps; what the program
# opens by name is declared: a General MIDI SoundFont for the built-in
# synthesizer and the fonts the windows are laid out with.
set(CPACK_PACKAGE_NAME fretscape)
set(CPACK_PACKAGE_VENDOR "Fretscape")
set(FRETSCAPE_MAINTAINER "Fretscape developers <maintainers@fretscape.org>" CACHE STRING
    "The Debian package's maintainer")
set(CPACK_PACKAGE_CONTACT "${FRETSCAPE_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Chords and scales on the guitar neck")
set(CPACK_PACKAGE_DESCRIPTION
    "Mark notes on a picture of a guitar neck, find every chord and scale that\n"
    "contains them, lay one out in a playable shape, hear it through the\n"
    "built-in synthesizer or a MIDI device, and move it along the neck.")
string(JOIN "" CPACK_PACKAGE_DESCRIPTION ${CPACK_PACKAGE_DESCRIPTION})
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION sound)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# DejaVu: the sans-serif that fontconfig falls back to for texts without a
# font of their own.
# The window runner closes windows through Qt's window-system layer, whose
# interface holds only within one Qt release.
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "timgm6mb-soundfont | sf2-soundfont-gm, fonts-liberation2, fonts-dejavu-core, qt6-base-abi (= ${Qt6_VERSION})")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland")
include(CPack)
