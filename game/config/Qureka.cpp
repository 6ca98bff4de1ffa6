/*
 * Maps the three keys of one link; image is a list of strings.
 */
#include "game/config/Qureka.h"

#include "engine/json/JsonFields.h"

const JsonFields<Qureka>& Qureka::Fields() {
  static const JsonFields<Qureka> f{{"link", &Qureka::link}, {"type", &Qureka::type}, {"image", &Qureka::image}};
  return f;
}
