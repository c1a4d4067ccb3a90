# `cmake --install build` puts the game in bin/ and its data in share/dunmarrow/, where it looks for it.

install(TARGETS dunmarrow RUNTIME DESTINATION bin)
# The data directory only links to content/.
install(DIRECTORY "${DUNMARROW_DATA_DIR}/" DESTINATION share/dunmarrow PATTERN content EXCLUDE)
install(DIRECTORY content DESTINATION share/dunmarrow PATTERN "*.md" EXCLUDE)

install(FILES packaging/dunmarrow.desktop DESTINATION share/applications)
install(FILES art/icon.svg DESTINATION share/icons/hicolor/scalable/apps RENAME dunmarrow.svg)

# The fonts' licences ask to travel with them. Slim systems strip the packages' documentation.
foreach(package fonts-league-mono fonts-dejavu-core fonts-droid-fallback fonts-symbola)
    install(FILES /usr/share/doc/${package}/copyright DESTINATION share/dunmarrow/fonts RENAME ${package}.txt OPTIONAL)
endforeach()
