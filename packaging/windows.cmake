# Installing on Windows as a user of such a program knows it: one folder with the
# programs (the program, the map tool, the map editor) beside their data (000.bmp,
# cursor.bmp, maps\), which is also the folder the program works in. Delivered as a
# portable ZIP, and as an NSIS installer that installs per user, without administrator
# rights, into a folder the user can write, with Start-menu entries and an uninstaller.
install(TARGETS vadoredizavoz mapmaker kartenwerkstatt DESTINATION .)
# The programs carry Liberation Sans; its licence, as Debian's fonts-liberation gives it,
# lies beside them.
set(font_licence /usr/share/doc/fonts-liberation/copyright)
if(NOT EXISTS ${font_licence})
  message(FATAL_ERROR "Die Lizenz der Schrift Liberation Sans fehlt: ${font_licence} (Debian-Paket fonts-liberation)")
endif()
install(FILES ${font_licence} DESTINATION . RENAME Liberation-Lizenz.txt)
foreach(file IN LISTS SHIPPED_DATA)
  get_filename_component(folder ${file} DIRECTORY)
  install(FILES ${RUN_DIR}/${file} DESTINATION ./${folder})
endforeach()

set(CPACK_GENERATOR ZIP NSIS)
set(CPACK_PACKAGE_NAME Vadoredizavoz)
set(CPACK_PACKAGE_VENDOR Vadoredizavoz)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_FILE_NAME vadoredizavoz-${PROJECT_VERSION}-windows)
set(CPACK_PACKAGE_INSTALL_DIRECTORY Vadoredizavoz)
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_VERBATIM_VARIABLES ON)
set(CPACK_STRIP_FILES ON)

set(CPACK_NSIS_INSTALL_ROOT "$LOCALAPPDATA\\Programs")
set(CPACK_NSIS_DISPLAY_NAME Vadoredizavoz)
set(CPACK_NSIS_PACKAGE_NAME Vadoredizavoz)
set(CPACK_NSIS_EXECUTABLES_DIRECTORY .)
set(CPACK_PACKAGE_EXECUTABLES vadoredizavoz Vadoredizavoz kartenwerkstatt Kartenwerkstatt)
set(CPACK_NSIS_INSTALLED_ICON_NAME vadoredizavoz.exe)
# The programs are replaced on every install; the data follows the rules of
# shipped_data.nsh, so that an update keeps what the user changed.
set(CPACK_NSIS_DEFINES "!include \"${CMAKE_CURRENT_SOURCE_DIR}/windows/shipped_data.nsh\"")
set(nsis_install "InitPluginsDir\n  SetOverwrite on\n  File \"\${INST_DIR}\\vadoredizavoz.exe\"\n  File \"\${INST_DIR}\\mapmaker.exe\"\n  File \"\${INST_DIR}\\kartenwerkstatt.exe\"\n  File \"\${INST_DIR}\\Liberation-Lizenz.txt\"\n  CreateDirectory \"$INSTDIR\\maps\"")
foreach(file IN LISTS SHIPPED_DATA)
  string(REPLACE "/" "\\" file "${file}")
  string(APPEND nsis_install "\n  !insertmacro ShipData \"${file}\"")
endforeach()
foreach(name IN LISTS MAP_NAMES)
  string(APPEND nsis_install "\n  !insertmacro CatalogueName \"${name}\"")
endforeach()
set(CPACK_NSIS_FULL_INSTALL "${nsis_install}")
# The program's own file, and the record of what was shipped, go with it.
set(CPACK_NSIS_EXTRA_UNINSTALL_COMMANDS
    "Delete \"$INSTDIR\\temp.ini\"\n  DeleteRegKey HKCU \"Software\\Vadoredizavoz\"")

# CMake's installer template asks for administrator rights and, for administrators,
# installs for all users; this one installs for the user who runs it. The installer is a
# 64-bit program like the one it installs.
# A template of another CMake without these lines stops the build, rather than give an
# installer that asks for administrator rights.
function(template_replace old new)
  string(FIND "${template}" "${old}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "NSIS.template.in: \"${old}\" fehlt; der Installer würde Administratorrechte verlangen")
  endif()
  string(REPLACE "${old}" "${new}" template "${template}")
  set(template "${template}" PARENT_SCOPE)
endfunction()
file(READ ${CMAKE_ROOT}/Modules/Internal/CPack/NSIS.template.in template)
template_replace("RequestExecutionLevel admin" "RequestExecutionLevel user\n  Target amd64-unicode")
template_replace("SetShellVarContext all" "SetShellVarContext current")
file(WRITE ${CMAKE_CURRENT_BINARY_DIR}/nsis/NSIS.template.in "${template}")
list(APPEND CMAKE_MODULE_PATH ${CMAKE_CURRENT_BINARY_DIR}/nsis)

include(CPack)
