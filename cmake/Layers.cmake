# quenlith_layer(name folder [EXCLUDE prefixes...])
# A library of every .cpp below the folder, so adding a file needs no edit of the build. Shared with
# QUENLITH_SHARED_LAYERS (the default outside the fuzz build), else static.
# Several folders may make one library (quenlith_layer(name "a;b;c")) when their classes call each
# other both ways; each keeps its own folder.
function(quenlith_layer name folders)
  cmake_parse_arguments(L "" "" "EXCLUDE" ${ARGN})
  set(srcs)
  foreach(folder IN LISTS folders)
    file(GLOB_RECURSE more CONFIGURE_DEPENDS RELATIVE ${CMAKE_SOURCE_DIR}
         ${CMAKE_SOURCE_DIR}/${folder}/*.cpp ${CMAKE_SOURCE_DIR}/${folder}/*.c)
    list(APPEND srcs ${more})
  endforeach()
  foreach(prefix IN LISTS L_EXCLUDE)
    list(FILTER srcs EXCLUDE REGEX "^${prefix}")
  endforeach()
  list(TRANSFORM srcs PREPEND ${CMAKE_SOURCE_DIR}/)
  # A folder that has no sources yet still yields a linkable library.
  set(stub ${CMAKE_BINARY_DIR}/layer_stubs/${name}.cpp)
  # Written only when it changes, so configuring again does not rebuild and relink every layer.
  file(CONFIGURE OUTPUT ${stub} CONTENT "// empty translation unit of the ${name} layer\n")
  if(QUENLITH_SHARED_LAYERS)
    add_library(${name} SHARED ${srcs} ${stub})
  else()
    add_library(${name} STATIC ${srcs} ${stub})
  endif()
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
endfunction()
