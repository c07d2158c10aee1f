# Configures and builds the slow-listing project afresh in WORK; fails with the build's
# output when the listing of its tests does not wait for the slow start.
file(REMOVE_RECURSE "${WORK}")
execute_process(
  COMMAND ${CMAKE_COMMAND} -G Ninja -S ${CMAKE_CURRENT_LIST_DIR}/slow_listing -B ${WORK}
          -D VADO_SOURCE_DIR=${VADO_SOURCE_DIR}
  OUTPUT_VARIABLE out ERROR_VARIABLE out RESULT_VARIABLE status)
if(status EQUAL 0)
  execute_process(COMMAND ${CMAKE_COMMAND} --build ${WORK}
    OUTPUT_VARIABLE out ERROR_VARIABLE out RESULT_VARIABLE status)
endif()
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${out}")
endif()
