# Installing the program on a workstation, and its Debian package (scripts/package).
#
# The program folder (the prefix, /opt/tolvane unless told otherwise, set in CMakeLists.txt)
# holds the program and its reports/ with their pictures, found there at run time beside the
# built-in copy, and the start page the package puts into the drive root's VDir/. Its
# Setting.ini is never installed: it belongs to the workstation, so an upgrade cannot
# overwrite it (the package's postinst makes an empty one when there is none). The drive
# root (log.txt, the printer Setting.ini, previews) is /var/lib/tolvane, which the autostart
# entry and the user unit name; both are the administrator's to edit (conffiles in /etc).
set(TOLVANE_DRIVE_ROOT "/var/lib/tolvane" CACHE PATH "The drive root of the installed program")
set(TOLVANE_PROGRAM_FOLDER "${CMAKE_INSTALL_PREFIX}")
set(TOLVANE_PROGRAM_FILE "${TOLVANE_PROGRAM_FOLDER}/tolvane")

install(TARGETS tolvane RUNTIME DESTINATION . COMPONENT program)
install(DIRECTORY "${CMAKE_SOURCE_DIR}/reports/" DESTINATION reports COMPONENT program
        FILES_MATCHING PATTERN "*.json" PATTERN "*.png" PATTERN "*.jpg" PATTERN "*.bmp")

install(FILES "${CMAKE_SOURCE_DIR}/packaging/index.htm" DESTINATION VDir COMPONENT program)

# Who answers for the package: a workstation's IT sets its own name and mail address.
set(TOLVANE_MAINTAINER "Tolvane developers <tolvane@tolvane.invalid>" CACHE STRING
    "The package's maintainer: the name and mail address of whoever answers for this build")
set(CPACK_PACKAGE_CONTACT "${TOLVANE_MAINTAINER}")
# The changelog names the build's commit and is dated by it, so the same commit packs the same.
execute_process(COMMAND git -c safe.directory=* -C "${CMAKE_SOURCE_DIR}" log -1 --format=%H%n%aD
                OUTPUT_VARIABLE commit OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
string(REPLACE "\n" ";" commit "${commit}")
list(LENGTH commit commit_fields)
if(commit_fields EQUAL 2)
  list(GET commit 0 TOLVANE_COMMIT)
  list(GET commit 1 TOLVANE_COMMIT_DATE)
else()
  set(TOLVANE_COMMIT "(not a git checkout)")
  string(TIMESTAMP TOLVANE_COMMIT_DATE "%a, %d %b %Y %H:%M:%S +0000" UTC)
endif()

foreach(file tolvane.desktop tolvane.service postinst postrm changelog)
  configure_file("${CMAKE_SOURCE_DIR}/packaging/${file}.in" "${CMAKE_BINARY_DIR}/packaging/${file}" @ONLY)
endforeach()
set(conffiles /etc/xdg/autostart/tolvane.desktop /etc/systemd/user/tolvane.service)
list(JOIN conffiles "\n" conffiles)
file(WRITE "${CMAKE_BINARY_DIR}/packaging/conffiles" "${conffiles}\n")
install(FILES "${CMAKE_BINARY_DIR}/packaging/tolvane.desktop" DESTINATION /etc/xdg/autostart COMPONENT program)
install(FILES "${CMAKE_BINARY_DIR}/packaging/tolvane.service" DESTINATION /etc/systemd/user COMPONENT program)

# Debian's documentation of the package: its copyright and its changelog, compressed as
# policy asks (gzip -9, no name or time stamp inside).
execute_process(COMMAND gzip -9nc "${CMAKE_BINARY_DIR}/packaging/changelog"
                OUTPUT_FILE "${CMAKE_BINARY_DIR}/packaging/changelog.gz" COMMAND_ERROR_IS_FATAL ANY)
install(FILES "${CMAKE_BINARY_DIR}/packaging/changelog.gz" DESTINATION /usr/share/doc/tolvane COMPONENT program)
install(FILES "${CMAKE_SOURCE_DIR}/packaging/copyright" DESTINATION /usr/share/doc/tolvane COMPONENT program)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tolvane)
set(CPACK_PACKAGE_VENDOR "Tolvane")
set(CPACK_PACKAGE_VERSION "${TOLVANE_VERSION}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "hospital print service for the workstations of a hospital information system")
# The long description, in lines that fit the 80 columns of a package listing.
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
  "Tolvane runs on each workstation of a hospital and answers HTTP requests on"
  "port 1237 from the hospital's web application: it reads the hospital database"
  "(PostgreSQL), fills the document asked for (receipts, labels, registers,"
  "medical-record forms, reports) and prints it on the printer set for that kind"
  "of document, or shows a preview."
  ""
  "It starts at every desktop login with a tray icon, or headless as a user unit."
  "Its log, printer settings and printed files are kept in /var/lib/tolvane,"
  "shared by the desktop users of one group and readable by no other account.")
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
# Printing needs a CUPS scheduler, on this workstation or one its client.conf names, and
# the printer setup names queues as lpstat lists them.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "cups, cups-client")
set(CPACK_DEBIAN_PACKAGE_CONTROL_EXTRA
    "${CMAKE_BINARY_DIR}/packaging/postinst;${CMAKE_BINARY_DIR}/packaging/postrm;${CMAKE_BINARY_DIR}/packaging/conffiles")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# The package owns its program folder, not /opt above it: a purge leaves /opt to the system.
set(CPACK_TOLVANE_DROP_FOLDER_ENTRY "${TOLVANE_PYTHON3};${CMAKE_SOURCE_DIR}/packaging/drop-folder-entry.py")
set(CPACK_POST_BUILD_SCRIPTS "${CMAKE_SOURCE_DIR}/cmake/PackageOwnsOnlyItsFolder.cmake")
include(CPack)
