# Hands cmake/LayerCheck.cmake small trees of one file each and expects it to refuse every include that
# runs up the layers (or reaches SDL outside engine/sdl, or a wrapped library outside engine/) and to
# take every include that keeps to them.
#   cmake -DCHECK=<LayerCheck.cmake> -DWORK=<scratch folder> -P LayerCheckTest.cmake
# Each case: file|its include line|pass or fail
set(cases
  "engine/core/Bad.h|#include \"game/shell/GameManager.h\"|fail"
  "engine/ui/Bad.cpp|#include \"scenes/Scenes.h\"|fail"
  "engine/core/Bad.cpp|#include \"platform/Platform.h\"|fail"
  "engine/net/Bad.cpp|#include <SDL.h>|fail"
  "engine/net/Bad.cpp|#include <SDL_image.h>|fail"
  "platform/ads/Bad.h|#include \"game/ads/AdManager.h\"|fail"
  "platform/ads/Bad.cpp|#include \"app/Game.h\"|fail"
  "game/shell/Bad.cpp|#include \"scenes/SceneUi.h\"|fail"
  "game/shell/Bad.cpp|  #  include \"app/Options.h\"|fail"
  "game/config/Bad.cpp|#include <curl/curl.h>|fail"
  "scenes/game/Bad.cpp|#include <btBulletDynamicsCommon.h>|fail"
  "scenes/game/Bad.cpp|#include \"app/Script.h\"|fail"
  "engine/sdl/Fine.cpp|#include <SDL.h>|pass"
  "engine/physics/Fine.cpp|#include <btBulletDynamicsCommon.h>|pass"
  "engine/core/Fine.h|#include \"engine/core/Ref.h\"|pass"
  "platform/ads/Fine.h|#include \"engine/core/Log.h\"|pass"
  "game/shell/Fine.cpp|#include \"platform/Platform.h\"|pass"
  "scenes/game/Fine.cpp|#include \"game/shell/GameManager.h\"|pass"
  "app/Fine.cpp|#include \"scenes/Scenes.h\"|pass"
  "engine/core/Fine.cpp|// #include \"game/shell/GameManager.h\" in a comment|pass")

set(failures "")
set(index 0)
foreach(entry IN LISTS cases)
  string(REPLACE "|" ";" parts "${entry}")
  list(GET parts 0 file)
  list(GET parts 1 line)
  list(GET parts 2 expect)
  math(EXPR index "${index} + 1")
  set(tree ${WORK}/case${index})
  file(REMOVE_RECURSE ${tree})
  file(WRITE ${tree}/${file} "#pragma once\n${line}\n")
  execute_process(COMMAND ${CMAKE_COMMAND} -DROOT=${tree} -P ${CHECK}
    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(expect STREQUAL "fail")
    if(rc EQUAL 0)
      list(APPEND failures "${file} with '${line}' was taken")
    elseif(NOT out MATCHES "${file}")
      list(APPEND failures "${file} with '${line}' was refused without naming the file: ${out}")
    endif()
  elseif(NOT rc EQUAL 0)
    list(APPEND failures "${file} with '${line}' was refused: ${out}")
  endif()
endforeach()

if(failures)
  list(JOIN failures "\n  " text)
  message(FATAL_ERROR "LayerCheck:\n  ${text}")
endif()
message(STATUS "LayerCheck: ${index} cases as expected")
