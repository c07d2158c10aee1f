# Makes a site from a small fixture with web/site.cmake twice, the second time with the
# code changed: a file's name follows its content (a browser keeps it for a year), and
# the page names the files of its own build with their sizes where it counts them.
cmake_minimum_required(VERSION 3.25)
file(REMOVE_RECURSE "${WORK}")
file(WRITE ${WORK}/in/seite.html
  "<link rel=\"preload\" href=\"p.wasm\" data-bytes as=\"fetch\">\n<script src=\"p.js\"></script>\n")
file(WRITE ${WORK}/in/p.js "start();\n")
file(WRITE ${WORK}/in/p.data "maps")
find_program(TRUE true REQUIRED)

function(make_site code)
  file(WRITE ${WORK}/in/p.wasm "${code}")
  execute_process(COMMAND ${CMAKE_COMMAND} -DSITE_DIR=${WORK}/site
                          "-DFILES=${WORK}/in/seite.html;${WORK}/in/p.js;${WORK}/in/p.wasm"
                          "-DDATA=${WORK}/in/p.data;${WORK}/in/p.data" -DGZIP=${TRUE} -DBROTLI=${TRUE}
                          -P ${VADO_SOURCE_DIR}/web/site.cmake
                  RESULT_VARIABLE status ERROR_VARIABLE out)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "site.cmake: ${out}")
  endif()
  file(GLOB names RELATIVE ${WORK}/site ${WORK}/site/*)
  list(SORT names)
  file(READ ${WORK}/site/seite.html page)
  set(names ${names} PARENT_SCOPE)
  set(page "${page}" PARENT_SCOPE)
endfunction()

# The file of each kind in the site, as NAME_wasm and so on.
macro(name_kinds)
  foreach(kind IN ITEMS data js wasm)
    set(name_${kind} ${names})
    list(FILTER name_${kind} INCLUDE REGEX "^(karten|p)\\.[0-9a-f]+\\.${kind}$")
  endforeach()
endmacro()

make_site("code 1")
name_kinds()
set(first_js ${name_js})
set(first_wasm ${name_wasm})
list(LENGTH names count)
if(NOT count EQUAL 4 OR NOT name_data OR NOT name_js OR NOT name_wasm OR NOT "seite.html" IN_LIST names)
  message(FATAL_ERROR "Die Namen der Seite: ${names}")
endif()
if(NOT page MATCHES "href=\"${name_wasm}\" data-bytes=\"6\" as=" OR NOT page MATCHES "src=\"${name_js}\"")
  message(FATAL_ERROR "Die Seite nennt nicht die Dateien ihres Baus:\n${page}")
endif()

make_site("code 22")
name_kinds()
if(name_wasm STREQUAL first_wasm OR NOT name_js STREQUAL first_js)
  message(FATAL_ERROR "Nur der geänderte Code bekommt einen neuen Namen: ${first_js} ${first_wasm} -> ${names}")
endif()
if(NOT page MATCHES "href=\"${name_wasm}\" data-bytes=\"7\" as=")
  message(FATAL_ERROR "Die Seite nennt nicht den neuen Code:\n${page}")
endif()
