# The distribution's hardening flags (stack protector, fortified functions,
# read-only relocations, immediate binding), as dpkg-buildflags gives them
# to every Debian package. Its optimisation and debug flags are left out:
# the build type chooses those.
option(FRETSCAPE_HARDENING "Build with the hardening flags of dpkg-buildflags" ON)
find_program(FRETSCAPE_DPKG_BUILDFLAGS dpkg-buildflags)
if(FRETSCAPE_HARDENING AND FRETSCAPE_DPKG_BUILDFLAGS AND NOT FRETSCAPE_SANITIZE)
  foreach(kind CPPFLAGS CXXFLAGS LDFLAGS)
    execute_process(
      COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all
              ${FRETSCAPE_DPKG_BUILDFLAGS} --get ${kind}
      OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE failed)
    if(failed)
      set(flags "")
    endif()
    separate_arguments(flags UNIX_COMMAND "${flags}")
    list(FILTER flags EXCLUDE REGEX "^(-g.*|-O.*|-f(file|debug|macro)-prefix-map=.*)$")
    set(FRETSCAPE_HARDENING_${kind} ${flags})
  endforeach()
  # Fortified functions need an optimised build; a Debug build would only warn.
  add_compile_options(${FRETSCAPE_HARDENING_CXXFLAGS}
                      "$<$<NOT:$<CONFIG:Debug>>:${FRETSCAPE_HARDENING_CPPFLAGS}>")
  add_link_options(${FRETSCAPE_HARDENING_LDFLAGS})
endif()
