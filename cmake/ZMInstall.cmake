# cmake --install <build> --prefix <dir>: the program in its program folder with the files it
# keeps there (default planes, help pages, tips), a command link to it, a desktop entry and the
# icon. Nothing of the tests is installed.
#   <dir>/lib/zorvikmendal/      the program folder
#   <dir>/bin/zorvikmendal       a link to the program
#   <dir>/share/applications/zorvikmendal.desktop
#   <dir>/share/icons/hicolor/scalable/apps/zorvikmendal.svg
set(ZM_INSTALL_PROGRAM_DIR lib/zorvikmendal)

install(TARGETS ZorvikMendal RUNTIME DESTINATION ${ZM_INSTALL_PROGRAM_DIR})
install(DIRECTORY ${PROJECT_SOURCE_DIR}/resources/programdir/ DESTINATION ${ZM_INSTALL_PROGRAM_DIR})
install(FILES ${PROJECT_SOURCE_DIR}/resources/ZMTips.ini DESTINATION ${ZM_INSTALL_PROGRAM_DIR})

# The program finds its folder through its own path, which the system gives with the link resolved.
file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/install)
file(CREATE_LINK ../${ZM_INSTALL_PROGRAM_DIR}/ZorvikMendal ${CMAKE_BINARY_DIR}/install/zorvikmendal SYMBOLIC)
install(FILES ${CMAKE_BINARY_DIR}/install/zorvikmendal DESTINATION bin)

install(FILES ${PROJECT_SOURCE_DIR}/resources/desktop/zorvikmendal.svg DESTINATION share/icons/hicolor/scalable/apps)
# The desktop entry starts the program by its full path, which is known once the prefix is.
install(CODE "
  set(ZM_INSTALLED_PROGRAM \"\${CMAKE_INSTALL_PREFIX}/${ZM_INSTALL_PROGRAM_DIR}/ZorvikMendal\")
  configure_file(\"${PROJECT_SOURCE_DIR}/resources/desktop/zorvikmendal.desktop.in\"
                 \"${CMAKE_BINARY_DIR}/install/zorvikmendal.desktop\" @ONLY)
  file(INSTALL DESTINATION \"\${CMAKE_INSTALL_PREFIX}/share/applications\" TYPE FILE
       FILES \"${CMAKE_BINARY_DIR}/install/zorvikmendal.desktop\")
")
