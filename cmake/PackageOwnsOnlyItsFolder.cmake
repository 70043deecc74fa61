# Run by CPack once it has made the Debian package: the archive loses its entry of /opt,
# which CPack writes as the folder above the program folder, so that dpkg counts only
# /opt/tolvane and what is below it as the package's.
foreach(package IN LISTS CPACK_PACKAGE_FILES)
  execute_process(COMMAND ${CPACK_TOLVANE_DROP_FOLDER_ENTRY} "${package}" ./opt/ COMMAND_ERROR_IS_FATAL ANY)
endforeach()
