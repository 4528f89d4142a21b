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
install(FILES data/desktop/${FRETSCAPE_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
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

# The Debian package. Libraries are found by dpkg-shlibdeps; what the program
# opens by name is declared: a General MIDI SoundFont for the built-in
# synthesizer and the fonts the windows are laid out with.
set(CPACK_PACKAGE_NAME fretscape)
set(CPACK_PACKAGE_VENDOR "Fretscape")
set(CPACK_PACKAGE_CONTACT "Fretscape developers <fretscape@localhost>")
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
set(CPACK_DEBIAN_PACKAGE_DEPENDS "timgm6mb-soundfont | sf2-soundfont-gm, fonts-liberation2")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-qpa-plugins, qt6-wayland")
include(CPack)
