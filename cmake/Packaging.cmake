# Installing the program on a workstation, and its Debian package (scripts/package).
#
# The program folder (the prefix, /opt/tolvane unless told otherwise) holds the program and
# its reports/ with their pictures, found there at run time beside the built-in copy, and
# the start page the package puts into the drive root's VDir/. Its Setting.ini is never installed: it belongs to the workstation, so an upgrade cannot
# overwrite it (the package's postinst makes an empty one when there is none). The drive
# root (log.txt, the printer Setting.ini, previews) is /var/lib/tolvane, which the
# autostart entry and the user unit name.
if(CMAKE_INSTALL_PREFIX_INITIALIZED_TO_DEFAULT)
  set(CMAKE_INSTALL_PREFIX "/opt/tolvane" CACHE PATH "The program folder" FORCE)
endif()
set(TOLVANE_DRIVE_ROOT "/var/lib/tolvane" CACHE PATH "The drive root of the installed program")
set(TOLVANE_PROGRAM_FOLDER "${CMAKE_INSTALL_PREFIX}")
set(TOLVANE_PROGRAM_FILE "${TOLVANE_PROGRAM_FOLDER}/tolvane")

install(TARGETS tolvane RUNTIME DESTINATION . COMPONENT program)
install(DIRECTORY "${CMAKE_SOURCE_DIR}/reports/" DESTINATION reports COMPONENT program
        FILES_MATCHING PATTERN "*.json" PATTERN "*.png" PATTERN "*.jpg" PATTERN "*.bmp")

install(FILES "${CMAKE_SOURCE_DIR}/packaging/index.htm" DESTINATION VDir COMPONENT program)

foreach(file tolvane.desktop tolvane.service postinst postrm)
  configure_file("${CMAKE_SOURCE_DIR}/packaging/${file}.in" "${CMAKE_BINARY_DIR}/packaging/${file}" @ONLY)
endforeach()
install(FILES "${CMAKE_BINARY_DIR}/packaging/tolvane.desktop" DESTINATION /etc/xdg/autostart COMPONENT program)
install(FILES "${CMAKE_BINARY_DIR}/packaging/tolvane.service" DESTINATION /usr/lib/systemd/user COMPONENT program)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tolvane)
set(CPACK_PACKAGE_VENDOR "Tolvane")
set(CPACK_PACKAGE_VERSION "${TOLVANE_VERSION}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Hospital print service for the workstations of a hospital information system")
set(CPACK_PACKAGE_CONTACT "Tolvane developers <tolvane@localhost>" CACHE STRING "The package's maintainer")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_PACKAGING_INSTALL_PREFIX "${CMAKE_INSTALL_PREFIX}")
# The autostart entry and the user unit live outside the program folder.
set(CPACK_SET_DESTDIR ON)
set(CPACK_INSTALL_CMAKE_PROJECTS "${CMAKE_BINARY_DIR};${PROJECT_NAME};program;/")
set(CPACK_STRIP_FILES ON)
# The libraries the program links come from dpkg-shlibdeps; what it only loads or draws with
# at run time is named here: the PostgreSQL driver plugin and the fonts the definitions use.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# locales generates the regional settings the documents print in (postinst).
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libqt6sql6-psql, fonts-wine, fonts-dejavu-core, fonts-liberation2, locales")
set(CPACK_DEBIAN_PACKAGE_CONTROL_EXTRA "${CMAKE_BINARY_DIR}/packaging/postinst;${CMAKE_BINARY_DIR}/packaging/postrm")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)
