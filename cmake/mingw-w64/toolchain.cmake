# Common part of the two mingw-w64 toolchain files: the POSIX-threads variant
# of the compilers (std::thread and std::mutex work), everything linked
# statically so that quarn.dll and quarn.exe need nothing beyond the DLLs
# that every Windows has.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_C_COMPILER ${QUARN_MINGW_TRIPLE}-gcc-posix)
set(CMAKE_CXX_COMPILER ${QUARN_MINGW_TRIPLE}-g++-posix)
set(CMAKE_RC_COMPILER ${QUARN_MINGW_TRIPLE}-windres)
set(CMAKE_C_FLAGS_INIT "${QUARN_MINGW_FLAGS}")
set(CMAKE_CXX_FLAGS_INIT "${QUARN_MINGW_FLAGS}")
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")
set(CMAKE_SHARED_LINKER_FLAGS_INIT "-static")

set(CMAKE_FIND_ROOT_PATH /usr/${QUARN_MINGW_TRIPLE})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# The header-only libraries (JSON, command line) come from the host's Debian
# packages, through package files of our own: the host's /usr/include must
# never reach the cross-compiler's include path, or its C library headers
# would replace the Windows ones.
set(nlohmann_json_DIR ${CMAKE_CURRENT_LIST_DIR} CACHE PATH "")
set(CLI11_DIR ${CMAKE_CURRENT_LIST_DIR} CACHE PATH "")
