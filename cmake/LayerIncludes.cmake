# A library makes only its own folder includable, as "folder/File.h", so that a target reaches a
# layer's headers only through target_link_libraries. The folder is staged under the build tree as
# a symbolic link: the project root itself is never an include directory of a library.
function(velmora_layer_includes target)
  file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  string(REPLACE "/" "_" stage_name ${folder})
  set(stage ${PROJECT_BINARY_DIR}/layer-includes/${stage_name})
  get_filename_component(parent ${stage}/${folder} DIRECTORY)
  file(MAKE_DIRECTORY ${parent})
  file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR} ${stage}/${folder} SYMBOLIC)
  get_target_property(type ${target} TYPE)
  if(type STREQUAL "INTERFACE_LIBRARY")
    target_include_directories(${target} INTERFACE ${stage})
  else()
    target_include_directories(${target} PUBLIC ${stage})
  endif()
endfunction()
