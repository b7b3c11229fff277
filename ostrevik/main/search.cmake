# The search box (acronym dictionary, web search, report-file search) and
# "Organize fullsweep files"; the window half is main_window_search.cpp.
target_sources(ostrevik_logic PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/acronyms.cpp
  ${CMAKE_CURRENT_LIST_DIR}/acronym_table_data.cpp
  ${CMAKE_CURRENT_LIST_DIR}/search.cpp
  ${CMAKE_CURRENT_LIST_DIR}/report_organising.cpp)
target_sources(ostrevik_ui PRIVATE ${CMAKE_CURRENT_LIST_DIR}/main_window_search.cpp)
