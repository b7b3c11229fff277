# Report opening: the rules without the window, and MainWindow::OpenCar
# (main_window_opencar.cpp, listed with the main window's files).
target_sources(ostrevik_logic PRIVATE ${CMAKE_CURRENT_LIST_DIR}/report_opening.cpp)
