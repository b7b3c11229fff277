# The Fullsweep report reader (GUI-free); the window half is main_window_report.cpp.
target_sources(ostrevik_logic PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/report_reader.cpp
  ${CMAKE_CURRENT_LIST_DIR}/report_keywords.cpp
  ${CMAKE_CURRENT_LIST_DIR}/report_repair.cpp
  ${CMAKE_CURRENT_LIST_DIR}/fault_code_index.cpp)
