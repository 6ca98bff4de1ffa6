/*
 * Maps the single data key, whose text is still encoded here.
 */
#include "game/config/RawData.h"

#include "engine/json/JsonFields.h"

const JsonFields<RawData>& RawData::Fields() {
  static const JsonFields<RawData> f{{"data", &RawData::data}};
  return f;
}
