# add_layer(NAME FOLDER [USES layer...] [PRIVATE library...])
#
# Makes one library of everything under FOLDER (relative to the calling list file). The layer's
# include path holds a link to that folder and nothing else, so including a header of a layer
# that USES doesn't name fails to build.
function(add_layer name folder)
  cmake_parse_arguments(ARG "" "" "USES;PRIVATE" ${ARGN})
  set(source_dir ${CMAKE_CURRENT_SOURCE_DIR}/${folder})
  set(include_dir ${PROJECT_BINARY_DIR}/include/${name})
  cmake_path(GET folder PARENT_PATH parent)
  file(MAKE_DIRECTORY ${include_dir}/${parent})
  file(CREATE_LINK ${source_dir} ${include_dir}/${folder} SYMBOLIC)

  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${source_dir}/*.cpp)
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  if(NOT sources)
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${include_dir})
    target_link_libraries(${name} INTERFACE ${ARG_USES})
    return()
  endif()
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${include_dir})
  target_link_libraries(${name} PUBLIC ${ARG_USES} PRIVATE ${ARG_PRIVATE})
endfunction()

# add_program(NAME MAIN library...): one of the programs that scripts/build makes.
function(add_program name main)
  add_executable(${name} ${main})
  target_link_libraries(${name} PRIVATE CLI11::CLI11 ${ARGN})
  target_compile_definitions(${name} PRIVATE TUNDRAFOX_VERSION="${PROJECT_VERSION}")
  add_dependencies(programs ${name})
endfunction()
