#pragma once
// JsonFields<R> named for a record's header (`static const JsonFields<R>& Fields();`): the descriptor
// list and nlohmann/json stay in the .cpp files that read or write the record (engine/json/JsonFields.h).
template <class R>
class JsonFields;
