# Writes the generated input files into WORK_DIR and compares them with the
# committed ones.
file(MAKE_DIRECTORY ${WORK_DIR})
file(GLOB examples ${SOURCE_DIR}/docs/examples/*.qin)
execute_process(COMMAND ${WRITER} ${WORK_DIR}/quarn-input.schema.json ${WORK_DIR}/input-reference.md ${examples}
                RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "write_input_docs failed: ${status}")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${WORK_DIR}/quarn-input.schema.json
                        ${SOURCE_DIR}/schema/quarn-input.schema.json RESULT_VARIABLE differs)
if(differs)
  message(FATAL_ERROR "schema/quarn-input.schema.json is not what the input description gives; "
                      "regenerate it: write_input_docs schema/quarn-input.schema.json")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${WORK_DIR}/input-reference.md
                        ${SOURCE_DIR}/docs/input-reference.md RESULT_VARIABLE differs)
if(differs)
  message(FATAL_ERROR "docs/input-reference.md is not what the input description gives; "
                      "regenerate it: write_input_docs schema/quarn-input.schema.json docs/input-reference.md "
                      "docs/examples/*.qin")
endif()
