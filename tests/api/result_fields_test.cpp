// The field lists of the structured result against the JSON Schema that
// programs read: every JSON key of a list is a property of its object in the
// schema, with a type that holds the member's values, and required; every
// property of the schema is a field of the list. Also: no two fields of a
// record share a JSON key, a Python name or a CSV heading.
#include "api/result_fields.h"

#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <string>

namespace quarn::api_detail {
namespace {

using nlohmann::json;

json loadSchema() {
  std::ifstream in(std::string(QUARN_SOURCE_DIR) + "/schema/quarn-result.schema.json");
  return json::parse(in);
}

class SchemaWalk {
 public:
  explicit SchemaWalk(json schema) : root_(std::move(schema)) {}

  const json& root() const { return root_; }

  // The node a "$ref" (into $defs) points to.
  const json& resolved(const json& node) const {
    if (!node.contains("$ref")) return node;
    const std::string ref = node["$ref"];
    const std::string prefix = "#/$defs/";
    EXPECT_EQ(ref.rfind(prefix, 0), 0u) << ref;
    return root_["$defs"][ref.substr(prefix.size())];
  }

  // The JSON types a schema node admits (through oneOf and anyOf too).
  std::set<std::string> types(const json& node) const {
    const json& n = resolved(node);
    std::set<std::string> out;
    if (n.contains("type")) {
      if (n["type"].is_array()) {
        for (const json& t : n["type"]) out.insert(t.get<std::string>());
      } else {
        out.insert(n["type"].get<std::string>());
      }
    }
    for (const char* alternatives : {"oneOf", "anyOf"}) {
      if (!n.contains(alternatives)) continue;
      for (const json& each : n[alternatives]) {
        const std::set<std::string> more = types(each);
        out.insert(more.begin(), more.end());
      }
    }
    if (n.contains("enum")) {
      for (const json& value : n["enum"]) out.insert(value.is_string() ? "string" : "other");
    }
    return out;
  }

  // The object schema among a node's alternatives.
  const json& objectOf(const json& node) const {
    const json& n = resolved(node);
    for (const char* alternatives : {"oneOf", "anyOf"}) {
      if (!n.contains(alternatives)) continue;
      for (const json& each : n[alternatives]) {
        if (types(each).count("object") != 0) return objectOf(each);
      }
    }
    return n;
  }

  template <class T>
  void check(const json& node, const std::string& where) {
    const std::set<std::string> admitted = types(node);
    const auto admits = [&](const char* type) { return admitted.count(type) != 0; };
    if constexpr (std::is_same_v<T, bool>) {
      EXPECT_TRUE(admits("boolean")) << where;
    } else if constexpr (std::is_same_v<T, int>) {
      EXPECT_TRUE(admits("integer")) << where;
    } else if constexpr (std::is_same_v<T, double>) {
      // A value that is not a number is written as null.
      EXPECT_TRUE(admits("number") && admits("null")) << where;
    } else if constexpr (std::is_same_v<T, std::string>) {
      EXPECT_TRUE(admits("string")) << where;
    } else if constexpr (std::is_same_v<T, api::Outcome>) {
      std::set<std::string> words;
      for (api::Outcome o : kOutcomes) words.insert(std::string(outcomeKey(o)));
      std::set<std::string> listed;
      for (const json& w : resolved(node).value("enum", json::array())) listed.insert(w);
      EXPECT_EQ(listed, words) << where;
    } else if constexpr (requires(T t) { t.has_value(); }) {
      EXPECT_TRUE(admits("null")) << where;
      check<typename T::value_type>(objectOf(node), where);
    } else if constexpr (requires(T t) { t.push_back(t[0]); }) {
      ASSERT_TRUE(admits("array")) << where;
      check<typename T::value_type>(resolved(node)["items"], where + "[]");
    } else {
      static_assert(ResultRecord<T>, "a member type the schema walk does not know");
      checkRecord<T>(objectOf(node), where);
    }
  }

  template <class R>
  void checkRecord(const json& object, const std::string& where,
                   const std::set<std::string>& extra = {}) {
    ASSERT_TRUE(object.contains("properties")) << where;
    EXPECT_EQ(object.value("additionalProperties", true), false) << where;
    std::set<std::string> keys = extra;
    std::set<std::string> pythonNames, csvHeadings;
    forEachField<R>([&](const auto& field) {
      using M = typename std::decay_t<decltype(field)>::MemberType;
      if (!field.python.empty()) {
        EXPECT_TRUE(pythonNames.insert(std::string(field.python)).second)
            << where << ": Python name " << field.python << " twice";
      }
      if (!field.csv.empty()) {
        EXPECT_TRUE(csvHeadings.insert(std::string(field.csv)).second)
            << where << ": CSV heading " << field.csv << " twice";
      }
      if (field.json.empty()) return;
      const std::string key(field.json);
      EXPECT_TRUE(keys.insert(key).second) << where << ": JSON key " << key << " twice";
      const std::string at = where + "." + key;
      if (!object["properties"].contains(key)) {
        ADD_FAILURE() << at << " is not in the schema";
        return;
      }
      check<M>(object["properties"][key], at);
    });
    std::set<std::string> properties, required;
    for (const auto& [key, value] : object["properties"].items()) properties.insert(key);
    for (const json& key : object.value("required", json::array())) required.insert(key);
    EXPECT_EQ(properties, keys) << where << ": schema properties and field list differ";
    EXPECT_EQ(required, keys) << where << ": every field is written, so every one is required";
  }

 private:
  json root_;
};

TEST(ResultFields, ListsAndSchemaNameTheSameFieldsWithTheirTypes) {
  SchemaWalk walk(loadSchema());
  walk.checkRecord<api::Result>(walk.root(), "result", {"format", "formatVersion"});
}

TEST(ResultFields, UnitsOfFieldsReadInTheUnitsOfTheResult) {
  api::Units u;
  u.force = "lbs";
  u.length = "in";
  u.moment = "in-lbs";
  struct Case {
    Unit unit;
    std::string label;
  };
  const Case cases[] = {
      {Unit(), ""},
      {Unit(&api::Units::force), "lbs"},
      {Unit::radians(), "rad"},
      {Unit(&api::Units::force).per(&api::Units::length), "lbs/in"},
      {Unit(&api::Units::moment).per(Unit::radians()), "in-lbs/rad"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.unit.label(u), c.label);
  // Radians need no unit system (a run that stopped before its options).
  EXPECT_EQ(Unit::radians().label(api::Units{}), "rad");
}

}  // namespace
}  // namespace quarn::api_detail
