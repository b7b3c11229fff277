target_sources(ostrevik_logic PRIVATE ${CMAKE_CURRENT_LIST_DIR}/engine_table_data.cpp)
