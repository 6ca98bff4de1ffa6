# Keeps the layers pointing one way: app -> scenes -> game -> platform -> engine. Every module sees the
# repository root on its include path, so the compiler alone would take an engine file that includes a
# game header; this scan of the #include lines refuses it, and the build runs it before any module.
# Inside engine/, only engine/sdl/ includes SDL; only engine/ includes the libraries it wraps.
#
#   cmake -DROOT=<tree to scan> [-DSTAMP=<file written when clean>] -P cmake/LayerCheck.cmake
#
# Fails (and lists every offending line) on a breach; the tree need not be ours, so a test can hand it a
# small tree with one wrong include.
if(NOT ROOT)
  message(FATAL_ERROR "LayerCheck: give -DROOT=<tree>")
endif()

# Lowest first: a file may include its own layer and those before it.
set(layers engine platform game scenes app)
# The libraries the engine wraps, matched at the start of the included name.
set(wrapped_libraries "SDL|bt[A-Z]|Bullet|LinearMath/|curl/|openssl/|sqlite3")

set(breaches "")
list(LENGTH layers layer_count)
math(EXPR last "${layer_count} - 1")
foreach(rank RANGE ${last})
  list(GET layers ${rank} layer)
  file(GLOB_RECURSE files LIST_DIRECTORIES false RELATIVE ${ROOT}
    ${ROOT}/${layer}/*.h ${ROOT}/${layer}/*.hpp ${ROOT}/${layer}/*.cpp)
  set(upper "")
  if(rank LESS last)
    math(EXPR first_upper "${rank} + 1")
    foreach(u RANGE ${first_upper} ${last})
      list(GET layers ${u} name)
      list(APPEND upper ${name})
    endforeach()
  endif()
  list(JOIN upper "|" upper_pattern)
  foreach(file ${files})
    file(STRINGS ${ROOT}/${file} lines REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]")
    foreach(line ${lines})
      string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*[<\"]([^>\"]*)[>\"].*$" "\\1" included "${line}")
      if(upper_pattern AND included MATCHES "^(${upper_pattern})/")
        list(APPEND breaches "${file}: ${layer}/ includes an upper layer: ${included}")
      endif()
      if(included MATCHES "^(${wrapped_libraries})")
        if(NOT layer STREQUAL "engine")
          list(APPEND breaches "${file}: only engine/ includes the libraries it wraps: ${included}")
        elseif(included MATCHES "^SDL" AND NOT file MATCHES "^engine/sdl/")
          list(APPEND breaches "${file}: only engine/sdl/ includes SDL: ${included}")
        endif()
      endif()
    endforeach()
  endforeach()
endforeach()

if(breaches)
  list(JOIN breaches "\n  " text)
  message(FATAL_ERROR "LayerCheck: includes against the layers:\n  ${text}")
endif()
if(STAMP)
  file(TOUCH ${STAMP})
endif()
