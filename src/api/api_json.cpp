// The structured result as JSON: every record an object of its fields
// (result_fields.h), tables objects of equal-length columns.
#include <nlohmann/json.hpp>

#include "api/result_fields.h"

namespace quarn {
inline namespace api {

namespace {

using nlohmann::json;

template <class T>
json toJsonValue(const T& value);

template <class T>
json toJsonValue(const std::optional<T>& value) {
  return value ? toJsonValue(*value) : json(nullptr);
}

template <class T>
json toJsonValue(const std::vector<T>& values) {
  json array = json::array();
  for (const T& value : values) array.push_back(toJsonValue(value));
  return array;
}

template <class T>
json toJsonValue(const T& value) {
  if constexpr (std::is_same_v<T, Outcome>) {
    return std::string(api_detail::outcomeKey(value));
  } else if constexpr (api_detail::ResultRecord<T>) {
    json object = json::object();
    api_detail::forEachField<T>([&](const auto& field) {
      if (!field.json.empty()) object[std::string(field.json)] = toJsonValue(value.*field.member);
    });
    return object;
  } else {
    return json(value);
  }
}

}  // namespace

std::string toJson(const Result& r, int indent) {
  json document = toJsonValue(r);
  document["format"] = "quarn-result";
  document["formatVersion"] = 1;
  // Texts of the input (titles, combination names) are not always UTF-8:
  // invalid bytes are replaced rather than stopping the dump.
  return document.dump(indent, ' ', false, json::error_handler_t::replace);
}

}  // namespace api
}  // namespace quarn
