# cmake -DFILES=FILE|FILE... -DSTAMP=FILE -P check_includes.cmake
#
# Fails on an include that names its own way to a header: a path with a ".." in it, or an absolute one. Only
# the include path, which holds each library to the layers that it may see, is to find a header; a quoted
# include is first looked for beside its file, and from there such a path could climb into any other layer.
string(REPLACE "|" ";" files "${FILES}")
list(REMOVE_ITEM files "")
set(wrong "")
foreach(file IN LISTS files)
    file(STRINGS "${file}" includes REGEX "^[ \t]*#[ \t]*include")
    foreach(include IN LISTS includes)
        if(include MATCHES "[<\"](/|\\.\\./|[^\">]*/\\.\\./)")
            string(APPEND wrong "\n  ${file}: ${include}")
        endif()
    endforeach()
endforeach()
if(wrong)
    message(FATAL_ERROR "These includes find their own way, past the layers; name the header from the top of the "
                        "tree instead:${wrong}")
endif()
if(STAMP)
    file(TOUCH "${STAMP}")
endif()
