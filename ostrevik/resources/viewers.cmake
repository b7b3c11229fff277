# The log analyser's open dialog starts in the program folder's "Debug" folder,
# where the coding and adaptation logs are kept.
add_custom_command(TARGET ostrevik_program_files POST_BUILD
  COMMAND ${CMAKE_COMMAND} -E make_directory ${PROGRAM_DIR}/Debug VERBATIM)
