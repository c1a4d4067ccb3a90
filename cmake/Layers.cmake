# One library for each folder of src/.
#
# src/ itself is on no include path. Each layer publishes a private include root that holds a link to its own
# folder alone, so including a header of a layer that USES does not reach is a compile error.

# dunmarrow_layer(<folder> [USES <layer>...] [PUBLIC <library>...] [PRIVATE <library>...])
function(dunmarrow_layer folder)
    cmake_parse_arguments(PARSE_ARGV 1 ARG "" "" "USES;PUBLIC;PRIVATE")
    cmake_path(GET folder FILENAME name)

    set(root "${CMAKE_BINARY_DIR}/include/${name}")
    cmake_path(APPEND root "${folder}" OUTPUT_VARIABLE link)
    cmake_path(GET link PARENT_PATH parent)
    file(MAKE_DIRECTORY "${parent}")
    file(CREATE_LINK "${PROJECT_SOURCE_DIR}/src/${folder}" "${link}" SYMBOLIC)

    file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/src/${folder}/*.cpp")
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    if(sources)
        add_library(${name} STATIC ${sources})
        target_include_directories(${name} PUBLIC "${root}")
        target_link_libraries(${name} PUBLIC ${ARG_USES} ${ARG_PUBLIC} PRIVATE ${ARG_PRIVATE})
    else()
        add_library(${name} INTERFACE)
        target_include_directories(${name} INTERFACE "${root}")
        target_link_libraries(${name} INTERFACE ${ARG_USES} ${ARG_PUBLIC})
    endif()
endfunction()

# System headers lie on every include path, so a check of every source keeps their libraries in their layers. It
# runs again whenever a source changes.
file(GLOB_RECURSE layered_sources CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/src/*.h" "${PROJECT_SOURCE_DIR}/src/*.cpp")
add_custom_command(
    OUTPUT "${CMAKE_BINARY_DIR}/layers-checked"
    COMMAND "${CMAKE_COMMAND}" "-DSOURCE_DIR=${PROJECT_SOURCE_DIR}/src" "-DSTAMP=${CMAKE_BINARY_DIR}/layers-checked"
            -P "${CMAKE_CURRENT_LIST_DIR}/CheckIncludes.cmake"
    DEPENDS ${layered_sources} "${CMAKE_CURRENT_LIST_DIR}/CheckIncludes.cmake"
    COMMENT "Checking which layers include which libraries"
    VERBATIM)
add_custom_target(layers ALL DEPENDS "${CMAKE_BINARY_DIR}/layers-checked")
