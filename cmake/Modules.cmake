# sandlark_module(DIRECTORY [USES directories...] [LIBRARIES targets...])
#
# Makes a library of every source below the directory, but for a program's main.cpp and the sources of the modules
# made before it below it. Its target is the directory with "_" for "/". It may include only the modules that it
# uses, directly or through them.
function(sandlark_module directory)
    cmake_parse_arguments(PARSE_ARGV 1 MODULE "" "" "USES;LIBRARIES")
    string(REPLACE "/" "_" target ${directory})
    string(REPLACE "/" "_" used "${MODULE_USES}")
    file(GLOB_RECURSE files CONFIGURE_DEPENDS ${directory}/*.cpp ${directory}/*.h)
    list(FILTER files EXCLUDE REGEX "/main\\.cpp$")
    get_property(modules GLOBAL PROPERTY SANDLARK_MODULES)
    foreach(module IN LISTS modules)
        if(module MATCHES "^${directory}/")
            list(FILTER files EXCLUDE REGEX "^${PROJECT_SOURCE_DIR}/${module}/")
        endif()
    endforeach()
    set_property(GLOBAL APPEND PROPERTY SANDLARK_MODULES ${directory})

    set(visible ${directory})
    foreach(other IN LISTS used)
        get_target_property(through ${other} VISIBLE_MODULES)
        list(APPEND visible ${through})
    endforeach()
    list(REMOVE_DUPLICATES visible)
    list(JOIN visible "|" allowed)

    set(checked ${CMAKE_BINARY_DIR}/${target}.checked)
    add_custom_command(
        OUTPUT ${checked}
        COMMAND ${CMAKE_COMMAND} -DDIRECTORY=${PROJECT_SOURCE_DIR}/${directory} -DALLOWED=${allowed}
                -DSTAMP=${checked} -P ${PROJECT_SOURCE_DIR}/cmake/CheckIncludes.cmake
        DEPENDS ${files}
        COMMENT "Checking the includes of ${directory}"
        VERBATIM)

    add_library(${target} STATIC ${files} ${checked})
    set_target_properties(${target} PROPERTIES VISIBLE_MODULES "${visible}")
    target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${target} PUBLIC ${used} fmt::fmt PRIVATE ${MODULE_LIBRARIES})
endfunction()
