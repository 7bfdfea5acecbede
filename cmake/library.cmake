# tumbleroot_library(NAME [FOLDER folder] [WITH subfolder...] [USES library...])
#
# A library of the sources (but main.cpp) in a folder, this one by default, and in the subfolders named.
# Its include path holds one link, to its own folder, so it can include itself and the libraries it uses and
# nothing else: an include that points the wrong way does not build.
function(tumbleroot_library name)
    cmake_parse_arguments(arg "" "FOLDER" "WITH;USES" ${ARGN})
    get_filename_component(home "${CMAKE_CURRENT_SOURCE_DIR}/${arg_FOLDER}" ABSOLUTE)
    list(TRANSFORM arg_WITH REPLACE ".+" "${home}/\\0/*.cpp" OUTPUT_VARIABLE patterns)
    file(GLOB sources CONFIGURE_DEPENDS ${home}/*.cpp ${patterns})
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    add_library(${name} STATIC ${sources})

    file(RELATIVE_PATH prefix ${PROJECT_SOURCE_DIR} ${home})
    set(link ${PROJECT_BINARY_DIR}/include/${name}/${prefix})
    cmake_path(GET link PARENT_PATH linkFolder)
    file(MAKE_DIRECTORY ${linkFolder})
    file(CREATE_LINK ${home} ${link} SYMBOLIC)
    target_include_directories(${name} PUBLIC ${PROJECT_BINARY_DIR}/include/${name})
    target_link_libraries(${name} PUBLIC ${arg_USES})
endfunction()
