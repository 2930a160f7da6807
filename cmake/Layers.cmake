# quenlith_layer(name folder [EXCLUDE prefixes...])
# A static library of every .cpp below the folder, so adding a file needs no edit of the build.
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
  file(WRITE ${stub} "// empty translation unit of the ${name} layer\n")
  add_library(${name} STATIC ${srcs} ${stub})
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
endfunction()
