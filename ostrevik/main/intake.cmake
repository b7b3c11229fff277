# File intake and dispatch, and the rules of the main window's field, list and print handlers.
target_sources(ostrevik_logic PRIVATE ${CMAKE_CURRENT_LIST_DIR}/intake.cpp ${CMAKE_CURRENT_LIST_DIR}/main_handlers.cpp)
