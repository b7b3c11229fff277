# The country flags of the main window, copied from Debian's famfamfam-flag-png
# into the program folder, so the program needs no system path at run time.
find_path(FAMFAMFAM_FLAGS_DIR de.png PATHS /usr/share/flags/countries/16x11 NO_DEFAULT_PATH)
set(flag_files de es it england us be in sk hu cz mx cn pt ua pl br ru nl se za ba ar fr dk at my)
if(FAMFAMFAM_FLAGS_DIR)
  set(flag_outputs)
  foreach(flag ${flag_files})
    add_custom_command(OUTPUT ${PROGRAM_DIR}/flags/${flag}.png
      COMMAND ${CMAKE_COMMAND} -E make_directory ${PROGRAM_DIR}/flags
      COMMAND ${CMAKE_COMMAND} -E copy ${FAMFAMFAM_FLAGS_DIR}/${flag}.png ${PROGRAM_DIR}/flags/${flag}.png
      DEPENDS ${FAMFAMFAM_FLAGS_DIR}/${flag}.png VERBATIM)
    list(APPEND flag_outputs ${PROGRAM_DIR}/flags/${flag}.png)
  endforeach()
  add_custom_target(ostrevik_flags DEPENDS ${flag_outputs})
  add_dependencies(ostrevik_program_files ostrevik_flags)
else()
  message(WARNING "famfamfam-flag-png is not installed (scripts/install-deps.sh): the program shows no country flags")
endif()
