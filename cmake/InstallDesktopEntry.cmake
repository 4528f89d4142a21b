# Run by "cmake --install": writes the desktop entry with an Exec= line that
# starts the installed program. Under /usr and /usr/local the program's name
# is enough; any other prefix gets the full path, quoted as the desktop entry
# format asks when it holds other characters than letters, digits and / . _ + -.
set(program "${CMAKE_INSTALL_PREFIX}/${FRETSCAPE_ENTRY_BINDIR}/fretscape")
if(CMAKE_INSTALL_PREFIX MATCHES "^/usr(/local)?/?$")
  set(exec fretscape)
elseif(program MATCHES "^[A-Za-z0-9/._+-]+$")
  set(exec "${program}")
else()
  # Inside the quotes a backslash goes before \ " ` and $; the entry's own
  # string escaping then doubles every backslash; a percent sign is doubled.
  set(bs "\\")
  string(REPLACE "${bs}" "${bs}${bs}" quoted "${program}")
  foreach(c "\"" "`" "$")
    string(REPLACE "${c}" "${bs}${c}" quoted "${quoted}")
  endforeach()
  string(REPLACE "${bs}" "${bs}${bs}" quoted "${quoted}")
  string(REPLACE "%" "%%" quoted "${quoted}")
  set(exec "\"${quoted}\"")
endif()
file(READ "${FRETSCAPE_ENTRY_SOURCE}" entry)
# A plain replace: a regular expression's replacement would eat backslashes.
string(REGEX MATCH "\nExec=[^\n]*" old_exec "${entry}")
string(REPLACE "${old_exec}" "\nExec=${exec}" entry "${entry}")
get_filename_component(made_dir "${FRETSCAPE_ENTRY_MADE}" DIRECTORY)
file(MAKE_DIRECTORY "${made_dir}")
file(WRITE "${FRETSCAPE_ENTRY_MADE}" "${entry}")
file(INSTALL "${FRETSCAPE_ENTRY_MADE}"
     DESTINATION "${CMAKE_INSTALL_PREFIX}/${FRETSCAPE_ENTRY_DESTINATION}")
