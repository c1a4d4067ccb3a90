# Fails when a folder of src/ includes the headers of a library that its layer does not link.
#
# The layers' own headers are kept apart by their include roots, but system headers lie on every include path, so
# they are checked here. Run as: cmake -DSOURCE_DIR=<src> -DSTAMP=<file> -P CheckIncludes.cmake

cmake_minimum_required(VERSION 3.25)

# For each library: what an include of it starts with, as a regular expression, and the folders that may include it.
set(libraries SDL OpenGL curl FreeType Vorbis nlohmann-json CLI11)
set(SDL_header "SDL")
set(SDL_folders host)
set(OpenGL_header "(GLES[23]?|EGL|KHR|GL)/")
set(OpenGL_folders host)
set(curl_header "curl/")
set(curl_folders host)
set(FreeType_header "(ft2build\\.h|freetype/)")
set(FreeType_folders host)
set(Vorbis_header "(vorbis|ogg)/")
set(Vorbis_folders host)
set(nlohmann-json_header "nlohmann/")
set(nlohmann-json_folders model kit host)
set(CLI11_header "CLI/")
set(CLI11_folders app)

file(GLOB_RECURSE sources RELATIVE "${SOURCE_DIR}" "${SOURCE_DIR}/*.h" "${SOURCE_DIR}/*.cpp")
set(faults)
foreach(source ${sources})
    string(REGEX MATCH "^[^/]+" folder "${source}")
    file(STRINGS "${SOURCE_DIR}/${source}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]")
    foreach(library ${libraries})
        if(folder IN_LIST ${library}_folders)
            continue()
        endif()
        foreach(line ${includes})
            if(line MATCHES "[<\"]${${library}_header}")
                list(JOIN ${library}_folders ", " allowed)
                list(APPEND faults "src/${source} includes ${library}, which only ${allowed} may use")
            endif()
        endforeach()
    endforeach()
endforeach()

if(faults)
    list(JOIN faults "\n  " report)
    message(FATAL_ERROR "Includes across the layers:\n  ${report}")
endif()
file(TOUCH "${STAMP}")
