# The Windows build (cmake --preset windows-x86 or windows-x64): quarn.dll
# beside quarn.exe in bin/, and the two programs that scripts/windows.sh runs
# under wine.
set_target_properties(quarn PROPERTIES PREFIX "" RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
if(CMAKE_SIZEOF_VOID_P EQUAL 4)
  # The compiler names a stdcall function of one 4-byte argument "LGO@4";
  # front ends ask GetProcAddress for "LGO", so the export loses the suffix.
  target_link_options(quarn PRIVATE -Wl,--kill-at)
endif()

enable_language(C)
# A front end in C: loads quarn.dll, takes LGO by name and runs the examples.
add_executable(lgo_wine_test tests/windows/lgo_wine_test.c)
set_target_properties(lgo_wine_test PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
# The path splitting of the report's file list, with the Windows runtime.
add_executable(path_split_check tests/windows/path_split_check.cpp)
target_link_libraries(path_split_check PRIVATE quarn_internal)
target_include_directories(path_split_check PRIVATE ${PROJECT_SOURCE_DIR}/tests)
set_target_properties(path_split_check PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
