# What the project's targets have in common.

add_library(project_options INTERFACE)
target_compile_options(project_options INTERFACE "$<$<COMPILE_LANGUAGE:CXX>:-Wall;-Wextra;-Werror>")
target_compile_definitions(project_options INTERFACE UNICODE _UNICODE NOMINMAX WIN32_LEAN_AND_MEAN)
target_include_directories(project_options INTERFACE "${PROJECT_SOURCE_DIR}/drivercore/program" "${GENERATED_DIR}")
# Static linking leaves only imports of DLLs that Windows ships.
target_link_options(project_options INTERFACE -static $<$<CONFIG:Release>:-s>)

# The host's include folder would shadow MinGW's, so the compiler gets a folder that holds nothing but Boost.
find_path(BOOST_HEADERS signals2.hpp PATHS /usr/include/boost REQUIRED NO_DEFAULT_PATH)
file(MAKE_DIRECTORY "${PROJECT_BINARY_DIR}/boost-only")
file(CREATE_LINK "${BOOST_HEADERS}" "${PROJECT_BINARY_DIR}/boost-only/boost" SYMBOLIC)
add_library(boost_headers INTERFACE)
target_include_directories(boost_headers SYSTEM INTERFACE "${PROJECT_BINARY_DIR}/boost-only")

# sources_below(<variable> <folder>): every C++ source in and below a folder.
function(sources_below variable folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${folder}/*.cpp")
    set(${variable} ${sources} PARENT_SCOPE)
endfunction()

# add_dll(<target> <file name without extension> <sources>...)
function(add_dll target name)
    add_library(${target} MODULE ${ARGN})
    set_target_properties(${target} PROPERTIES PREFIX "" OUTPUT_NAME ${name})
    target_link_libraries(${target} PRIVATE project_options)
endfunction()

# add_program(<target> <sources>...): a console program that starts at wmain.
function(add_program target)
    add_executable(${target} ${ARGN})
    target_link_libraries(${target} PRIVATE project_options)
    target_link_options(${target} PRIVATE -municode)
endfunction()

# resource_script_reads(<script> <files>...): windres cannot say which files a script includes.
function(resource_script_reads script)
    set_property(SOURCE ${script} APPEND PROPERTY OBJECT_DEPENDS ${ARGN})
endfunction()
