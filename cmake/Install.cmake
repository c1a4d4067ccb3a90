# `cmake --install build` puts the game in bin/ and its data in share/dunmarrow/, where it looks for it.

install(TARGETS dunmarrow RUNTIME DESTINATION bin)
# The data directory only links to content/.
install(DIRECTORY "${DUNMARROW_DATA_DIR}/" DESTINATION share/dunmarrow PATTERN content EXCLUDE)
install(DIRECTORY content DESTINATION share/dunmarrow PATTERN "*.md" EXCLUDE)

install(FILES packaging/dunmarrow.desktop DESTINATION share/applications)
install(FILES art/icon.svg DESTINATION share/icons/hicolor/scalable/apps RENAME dunmarrow.svg)
