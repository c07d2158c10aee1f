# Makes the site folder: the pages and what they load, one data file for both programs,
# and beside every file its gzip and brotli forms, which a server may send instead.
#   cmake -DSITE_DIR=... -DFILES=a;b;... -DDATA=x.data;y.data -DGZIP=... -DBROTLI=... -P site.cmake
file(REMOVE_RECURSE ${SITE_DIR})
file(MAKE_DIRECTORY ${SITE_DIR})
file(COPY ${FILES} DESTINATION ${SITE_DIR})
# Both programs preload the same folder; the pages fetch its package once, under one name.
list(GET DATA 0 first)
foreach(data IN LISTS DATA)
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${first} ${data} RESULT_VARIABLE differs)
  if(differs)
    message(FATAL_ERROR "${data} ist nicht gleich ${first}: die Seiten teilen eine Datei karten.data")
  endif()
endforeach()
file(COPY_FILE ${first} ${SITE_DIR}/karten.data)
file(GLOB site_files ${SITE_DIR}/*)
foreach(site_file IN LISTS site_files)
  execute_process(COMMAND ${GZIP} -9 -k -n ${site_file} COMMAND_ERROR_IS_FATAL ANY)
  execute_process(COMMAND ${BROTLI} -k -q 11 ${site_file} COMMAND_ERROR_IS_FATAL ANY)
endforeach()
