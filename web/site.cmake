# Makes the site folder: the pages and what they load, one data file for both programs,
# and beside every file its gzip and brotli forms, which a server may send instead.
#   cmake -DSITE_DIR=... -DFILES=a;b;... -DDATA=x.data;y.data -DGZIP=... -DBROTLI=... -P site.cmake
# Every file but the pages is named after its content (vadoredizavoz.3f9a1c2e.wasm), so a
# server may let browsers keep it for a year: a new build brings new names, which the
# pages, fetched afresh at every visit, name.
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

file(GLOB loaded RELATIVE ${SITE_DIR} ${SITE_DIR}/*)
list(FILTER loaded EXCLUDE REGEX "\\.html$")
set(content_names)
foreach(name IN LISTS loaded)
  get_filename_component(stem ${name} NAME_WE)
  get_filename_component(ending ${name} LAST_EXT)
  file(SHA256 ${SITE_DIR}/${name} hash)
  string(SUBSTRING ${hash} 0 8 hash)
  file(RENAME ${SITE_DIR}/${name} ${SITE_DIR}/${stem}.${hash}${ending})
  list(APPEND content_names ${stem}.${hash}${ending})
endforeach()
# A page names a file as "NAME"; where it fetches the file itself and shows how much has
# arrived ("NAME" data-bytes), it learns the file's size as stored, since a server that
# sends it compressed tells only the compressed size.
file(GLOB pages ${SITE_DIR}/*.html)
foreach(page IN LISTS pages)
  file(READ ${page} text)
  foreach(name content_name IN ZIP_LISTS loaded content_names)
    file(SIZE ${SITE_DIR}/${content_name} bytes)
    string(REPLACE "\"${name}\" data-bytes" "\"${content_name}\" data-bytes=\"${bytes}\"" text "${text}")
    string(REPLACE "\"${name}\"" "\"${content_name}\"" text "${text}")
  endforeach()
  if(text MATCHES "\"([^\"]*)\" data-bytes[ >]")
    message(FATAL_ERROR "${page} lädt die Datei ${CMAKE_MATCH_1}, die der Site fehlt")
  endif()
  file(WRITE ${page} "${text}")
endforeach()

file(GLOB site_files ${SITE_DIR}/*)
foreach(site_file IN LISTS site_files)
  execute_process(COMMAND ${GZIP} -9 -k -n ${site_file} COMMAND_ERROR_IS_FATAL ANY)
  execute_process(COMMAND ${BROTLI} -k -q 11 ${site_file} COMMAND_ERROR_IS_FATAL ANY)
endforeach()
