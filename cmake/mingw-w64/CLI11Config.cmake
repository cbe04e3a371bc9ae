include(${CMAKE_CURRENT_LIST_DIR}/host_headers.cmake)
quarn_host_headers(CLI11::CLI11 CLI)
