# tumbleroot_library(NAME [FOLDER folder] [WITH subfolder...] [USES library...])
#
# A library of the sources (but main.cpp) in a folder, this one by default, and in the subfolders named.
# Its include path holds one link, to its own folder, so it can include itself and the libraries it uses and
# nothing else: an include that points the wrong way does not build. Nor does one that finds its own way, by
# a path with ".." or an absolute one, in any of the folders' sources and headers, main.cpp included.
function(tumbleroot_library name)
    cmake_parse_arguments(arg "" "FOLDER" "WITH;USES" ${ARGN})
    get_filename_component(home "${CMAKE_CURRENT_SOURCE_DIR}/${arg_FOLDER}" ABSOLUTE)
    list(TRANSFORM arg_WITH REPLACE ".+" "${home}/\\0" OUTPUT_VARIABLE folders)
    list(PREPEND folders ${home})
    list(TRANSFORM folders APPEND "/*.cpp" OUTPUT_VARIABLE patterns)
    file(GLOB sources CONFIGURE_DEPENDS ${patterns})
    list(TRANSFORM folders APPEND "/*.h" OUTPUT_VARIABLE patterns)
    file(GLOB headers CONFIGURE_DEPENDS ${patterns})

    set(checked ${CMAKE_CURRENT_BINARY_DIR}/${name}.includes-checked)
    list(JOIN sources "|" sourceList)
    list(JOIN headers "|" headerList)
    set(script ${PROJECT_SOURCE_DIR}/cmake/check_includes.cmake)
    add_custom_command(OUTPUT ${checked}
        COMMAND ${CMAKE_COMMAND} "-DFILES=${sourceList}|${headerList}" -DSTAMP=${checked} -P ${script}
        DEPENDS ${sources} ${headers} ${script}
        COMMENT "Checking the includes of ${name}"
        VERBATIM)
    add_custom_target(${name}_includes DEPENDS ${checked})

    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    add_library(${name} STATIC ${sources})
    add_dependencies(${name} ${name}_includes)

    file(RELATIVE_PATH prefix ${PROJECT_SOURCE_DIR} ${home})
    set(link ${PROJECT_BINARY_DIR}/include/${name}/${prefix})
    cmake_path(GET link PARENT_PATH linkFolder)
    file(MAKE_DIRECTORY ${linkFolder})
    file(CREATE_LINK ${home} ${link} SYMBOLIC)
    target_include_directories(${name} PUBLIC ${PROJECT_BINARY_DIR}/include/${name})
    target_link_libraries(${name} PUBLIC ${arg_USES})
endfunction()
