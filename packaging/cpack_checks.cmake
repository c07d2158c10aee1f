# Read by cpack before it packages: a Debian package whose dependencies cannot be
# computed is not built at all.
cmake_policy(VERSION 3.25)
if(CPACK_GENERATOR STREQUAL "DEB")
  find_program(dpkg_shlibdeps dpkg-shlibdeps)
  if(NOT dpkg_shlibdeps)
    message(FATAL_ERROR "dpkg-shlibdeps fehlt (Paket dpkg-dev): ohne die Abhängigkeiten "
                        "der Programme wird kein Paket gebaut")
  endif()
endif()
