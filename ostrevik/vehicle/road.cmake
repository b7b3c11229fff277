# The decoding road: file name and VIN -> make, model year, plant.
target_sources(ostrevik_logic PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/vehicle_decoding.cpp
  ${CMAKE_CURRENT_LIST_DIR}/vehicle_tables.cpp)
