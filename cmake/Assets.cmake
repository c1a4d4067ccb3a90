# Fills the data directory: art/ baked from SVG at three scales, the fonts, and content/ as it stands.

add_custom_target(data ALL)

# A build that borrows another build's data directory bakes nothing.
if(NOT DUNMARROW_DATA_DIR STREQUAL "${CMAKE_BINARY_DIR}/data")
    file(CREATE_LINK "${DUNMARROW_DATA_DIR}" "${CMAKE_BINARY_DIR}/data" SYMBOLIC)
    return()
endif()

file(MAKE_DIRECTORY "${DUNMARROW_DATA_DIR}")
file(CREATE_LINK "${PROJECT_SOURCE_DIR}/content" "${DUNMARROW_DATA_DIR}/content" SYMBOLIC)

file(MAKE_DIRECTORY "${DUNMARROW_DATA_DIR}/fonts")
foreach(font LeagueMono-CondensedBold.otf DejaVuSans.ttf DejaVuSans-Bold.ttf DroidSansFallbackFull.ttf Symbola_hint.ttf)
    string(MAKE_C_IDENTIFIER "FONT_${font}" found)
    find_file(${found} ${font} PATHS /usr/share/fonts PATH_SUFFIXES opentype/league-mono truetype/dejavu truetype/droid
              truetype/ancient-scripts REQUIRED)
    file(COPY_FILE "${${found}}" "${DUNMARROW_DATA_DIR}/fonts/${font}" ONLY_IF_DIFFERENT)
endforeach()

find_program(RSVG_CONVERT rsvg-convert REQUIRED)
file(GLOB_RECURSE drawings CONFIGURE_DEPENDS RELATIVE "${PROJECT_SOURCE_DIR}" "${PROJECT_SOURCE_DIR}/art/*")

# Names that start with an underscore are pieces that drawings in the same folder, or above it, include.
set(pieces ${drawings})
list(FILTER pieces INCLUDE REGEX "/_")
list(FILTER drawings EXCLUDE REGEX "/_")
list(FILTER drawings INCLUDE REGEX "\\.svg$")

set(pictures)
foreach(drawing ${drawings})
    cmake_path(GET drawing PARENT_PATH folder)
    cmake_path(REMOVE_EXTENSION drawing LAST_ONLY OUTPUT_VARIABLE stem)
    set(included ${pieces})
    list(FILTER included INCLUDE REGEX "^${folder}/")
    set(out "${DUNMARROW_DATA_DIR}/${stem}")
    add_custom_command(
        OUTPUT "${out}.png" "${out}-x2.png" "${out}-x4.png"
        COMMAND "${RSVG_CONVERT}" --zoom 1 --output "${out}.png" "${drawing}"
        COMMAND "${RSVG_CONVERT}" --zoom 2 --output "${out}-x2.png" "${drawing}"
        COMMAND "${RSVG_CONVERT}" --zoom 4 --output "${out}-x4.png" "${drawing}"
        DEPENDS "${drawing}" ${included}
        WORKING_DIRECTORY "${PROJECT_SOURCE_DIR}"
        COMMENT "Baking ${drawing}"
        VERBATIM)
    list(APPEND pictures "${out}.png")
endforeach()

add_custom_target(art DEPENDS ${pictures})
add_dependencies(data art)
