# Installs the build into a scratch prefix, then configures, builds and runs
# the example program of examples/api as a separate CMake project that finds
# Quarn with find_package(quarn). Run with cmake -P and
#   BUILD_DIR   the configured and built Quarn build tree
#   SOURCE_DIR  the Quarn source tree
#   WORK_DIR    a scratch folder (emptied first)
#   CXX         the C++ compiler of the build
#   EXPECT      a regular expression the example's output must match
foreach(var BUILD_DIR SOURCE_DIR WORK_DIR CXX EXPECT)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "${var} is not set")
  endif()
endforeach()

function(run)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "failed (${status}): ${ARGN}\n${out}\n${err}")
  endif()
  set(output "${out}" PARENT_SCOPE)
endfunction()

file(REMOVE_RECURSE ${WORK_DIR})
run(${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${WORK_DIR}/prefix)
foreach(installed include/quarn/quarn.hpp include/quarn/lgo.h lib/cmake/quarn/quarnConfig.cmake
        share/quarn/quarn-result.schema.json bin/quarn)
  if(NOT EXISTS ${WORK_DIR}/prefix/${installed})
    message(FATAL_ERROR "not installed: ${installed}")
  endif()
endforeach()
run(${CMAKE_COMMAND} -S ${SOURCE_DIR}/examples/api -B ${WORK_DIR}/build
    -DCMAKE_PREFIX_PATH=${WORK_DIR}/prefix -DCMAKE_CXX_COMPILER=${CXX})
run(${CMAKE_COMMAND} --build ${WORK_DIR}/build)
run(${WORK_DIR}/build/pile_study ${SOURCE_DIR}/examples/soft-clay-pipe-pile.qin)
message(STATUS "${output}")
if(NOT output MATCHES "${EXPECT}")
  message(FATAL_ERROR "the example's output does not match ${EXPECT}")
endif()
