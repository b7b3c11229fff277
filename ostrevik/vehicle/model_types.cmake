# The make tables of the model-type decoder.
target_sources(ostrevik_logic PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/model_table_vw.cpp
  ${CMAKE_CURRENT_LIST_DIR}/model_table_audi_group.cpp
  ${CMAKE_CURRENT_LIST_DIR}/model_table_other_makes.cpp
  ${CMAKE_CURRENT_LIST_DIR}/model_table_lamborghini.cpp)
