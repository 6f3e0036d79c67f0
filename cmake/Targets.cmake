# The few shapes that a target of this tree can have.

# zem_library(<name> [FOLDERS <folder>...] [EXCEPT <folder>] [USES <target>...])
#
# A static library of every source below the given folders (default: the current one) but main.cpp.
# Headers are included by their path from the top of the tree, yet a target sees only its own
# folders and those of the targets it uses, so an include against the layering does not compile.
function(zem_library name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "EXCEPT" "FOLDERS;USES")
    if(NOT arg_FOLDERS)
        set(arg_FOLDERS .)
    endif()
    set(view ${CMAKE_BINARY_DIR}/include/${name})
    file(REMOVE_RECURSE ${view})  # the links of an earlier layout, not what they lead to
    add_library(${name} STATIC)
    foreach(folder IN LISTS arg_FOLDERS)
        get_filename_component(folder ${folder} ABSOLUTE)
        file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
        list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
        if(arg_EXCEPT)
            file(GLOB_RECURSE others ${folder}/${arg_EXCEPT}/*.cpp)
            list(REMOVE_ITEM sources ${others})
        endif()
        target_sources(${name} PRIVATE ${sources})

        file(RELATIVE_PATH relative ${PROJECT_SOURCE_DIR} ${folder})
        get_filename_component(parent ${view}/${relative} DIRECTORY)
        file(MAKE_DIRECTORY ${parent})
        file(CREATE_LINK ${folder} ${view}/${relative} SYMBOLIC)
    endforeach()
    target_include_directories(${name} PUBLIC ${view})
    target_link_libraries(${name} PUBLIC ${arg_USES})
endfunction()

# Every executable, for the tests that start them.
add_custom_target(programs)

# zem_program(<name> <library>...): the main.cpp of the current folder, built into bin/.
function(zem_program name)
    add_executable(${name} main.cpp)
    target_link_libraries(${name} PRIVATE ${ARGN})
    add_dependencies(programs ${name})
    # Loading the C++ run-time library at each start took longer than a short run of a module.
    if(NOT (ZEM_SANITIZE OR ZEM_FUZZ))
        target_link_options(${name} PRIVATE -static-libstdc++ -static-libgcc)
    endif()
endfunction()
