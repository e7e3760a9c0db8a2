# `cmake --install` gives a game that needs neither the source tree nor the build folder.
# The program looks for its resources at ../share/kestrine/resources.
set(destination share/kestrine/resources)
install(TARGETS kestrine DESTINATION bin)
install(DIRECTORY Data assets/layouts assets/albums assets/effects ${KESTRINE_RESOURCES}/art ${KESTRINE_RESOURCES}/sounds
  DESTINATION ${destination})
install(FILES assets/settings.json DESTINATION ${destination})
# These stay links to the system's font packages.
install(DIRECTORY ${KESTRINE_RESOURCES}/fonts DESTINATION ${destination})

install(FILES assets/kestrine.desktop DESTINATION share/applications)
install(FILES ${KESTRINE_RESOURCES}/art/app_icon.png DESTINATION share/icons/hicolor/256x256/apps RENAME kestrine.png)
