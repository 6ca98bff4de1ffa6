# A module is a folder of sources built into one static library; new files are picked up without
# editing any list, so parallel work on separate folders never touches the same build file.
function(ovaro_module target folder)
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${folder}/*.cpp)
  if(NOT srcs)
    set(stub ${CMAKE_BINARY_DIR}/${target}_empty.cpp)
    file(WRITE ${stub} "// empty module\n")
    set(srcs ${stub})
  endif()
  add_library(${target} STATIC ${srcs})
  target_include_directories(${target} PUBLIC ${CMAKE_SOURCE_DIR})
  target_compile_options(${target} PRIVATE ${OVARO_WARNINGS})
  add_dependencies(${target} ovaro_layers)
endfunction()
