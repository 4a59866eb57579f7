# What `cmake --install` lays out, by the conventions of a Linux desktop, and the .deb that
# CPack makes of it (scripts/package).
install(DIRECTORY ${PROJECT_SOURCE_DIR}/resources/
  DESTINATION ${CMAKE_INSTALL_DATADIR}/partida/resources)
install(FILES ${PROJECT_SOURCE_DIR}/data/linux/org.partida.app.desktop
  DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_SOURCE_DIR}/data/linux/org.partida.app.metainfo.xml
  DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# Debian wants the man page and the changelog compressed, and a copyright file.
find_program(GZIP gzip REQUIRED)
set(PARTIDA_PACKAGE_DIR ${CMAKE_BINARY_DIR}/package)
add_custom_command(OUTPUT ${PARTIDA_PACKAGE_DIR}/partida.6.gz
  COMMAND ${CMAKE_COMMAND} -E make_directory ${PARTIDA_PACKAGE_DIR}
  COMMAND ${GZIP} -9n -c ${PROJECT_SOURCE_DIR}/data/linux/partida.6 > ${PARTIDA_PACKAGE_DIR}/partida.6.gz
  DEPENDS ${PROJECT_SOURCE_DIR}/data/linux/partida.6)
add_custom_command(OUTPUT ${PARTIDA_PACKAGE_DIR}/changelog.Debian.gz
  COMMAND ${CMAKE_COMMAND} -E make_directory ${PARTIDA_PACKAGE_DIR}
  COMMAND ${GZIP} -9n -c ${PROJECT_SOURCE_DIR}/data/linux/changelog > ${PARTIDA_PACKAGE_DIR}/changelog.Debian.gz
  DEPENDS ${PROJECT_SOURCE_DIR}/data/linux/changelog)
add_custom_target(partida_package_files ALL
  DEPENDS ${PARTIDA_PACKAGE_DIR}/partida.6.gz ${PARTIDA_PACKAGE_DIR}/changelog.Debian.gz)
install(FILES ${PARTIDA_PACKAGE_DIR}/partida.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES ${PARTIDA_PACKAGE_DIR}/changelog.Debian.gz ${PROJECT_SOURCE_DIR}/data/linux/copyright
  DESTINATION ${CMAKE_INSTALL_DOCDIR})
# In the system's own prefix, games are also found where Debian keeps them.
install(CODE [[
  if(CMAKE_INSTALL_PREFIX STREQUAL "/usr")
    file(MAKE_DIRECTORY "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/games")
    file(CREATE_LINK ../bin/partida "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/games/partida" SYMBOLIC)
  endif()
]])

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME partida)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Partida developers")
set(CPACK_PACKAGE_CONTACT "The Partida developers <hola@partida.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "party game for friends around one device")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "The group enters its players, picks a level and passes the \
device around.\nBoard levels are a race along a track of cells with a card on every cell;\n\
mode levels are phrase decks such as truth or dare. Five languages.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://partida.example/")
# The libraries from what the program links; the fonts it finds at run time by name.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
  "fonts-comfortaa, fonts-open-sans, fonts-dejavu-core, fonts-droid-fallback")
# libcurl is loaded at run time, only for a remote configuration address; SDL_mixer by the first
# sound (without it the game runs silently).
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS
  "libcurl4, libsdl2-mixer-2.0-0, fonts-noto-color-emoji, fonts-symbola")
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_INSTALL_DIRECTORY partida)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
include(CPack)
