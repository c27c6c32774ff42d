#pragma once
// Wrapper records that write lists and maps as JSON text for the settings store, in the shape of
// a table file: a list T as {"excel":[...]}, a map TKey -> TValue as {"keys":[...],"values":[...]}
// (two parallel lists in the map's order).
//
// Elements are written and read through nlohmann-json's to_json/from_json, so an element record
// declares those next to itself; integer elements must be whole numbers in their type's range.
// Text that does not read as the record throws JsonRecordError (whatever the JSON reader found
// wrong with it); "{}" reads as an empty list or map.

#include <algorithm>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/common/OrderedMap.h"
#include "core/prefs/JsonRecordError.h"
#include "core/tables/DuplicateKeyError.h"
#include "engine/JsonNumber.h"
#include "engine/Log.h"

namespace bubble {

namespace json_record {

/// Parses saved text as a JSON object; throws JsonRecordError naming the record otherwise.
inline nlohmann::json ParseObject(std::string_view text, std::string_view record) {
  nlohmann::json root;
  try {
    root = nlohmann::json::parse(text);
  } catch (const nlohmann::json::exception& e) {
    // Any error of the reader, a number too large for a double ("1e400") included.
    throw JsonRecordError(std::string(record) + ": not valid JSON: " + e.what());
  }
  if (!root.is_object()) throw JsonRecordError(std::string(record) + ": not a JSON object");
  return root;
}

/// The list under `member`, read as T elements; an absent member reads as an empty list.
template <class T>
std::vector<T> ReadList(const nlohmann::json& root, const char* member, std::string_view record) {
  auto it = root.find(member);
  if (it == root.end() || it->is_null()) return {};
  if (!it->is_array()) throw JsonRecordError(std::string(record) + ": \"" + member + "\" is not a list");
  if constexpr (std::is_integral_v<T> && !std::is_same_v<T, bool>) {
    // The library would cut 3.9 to 3 and turn 2^64 into anything at all.
    std::vector<T> list;
    list.reserve(it->size());
    for (const auto& element : *it) {
      std::optional<T> number = engine::JsonWholeNumber<T>(element);
      if (!number) {
        throw JsonRecordError(std::string(record) + ": \"" + member + "\" holds " + element.dump() +
                              ", not a whole number in range");
      }
      list.push_back(*number);
    }
    return list;
  }
  try {
    return it->template get<std::vector<T>>();
  } catch (const nlohmann::json::exception& e) {
    throw JsonRecordError(std::string(record) + ": \"" + member + "\" has an element of the wrong kind: " + e.what());
  }
}

/// Writes without throwing on text that is not UTF-8 (such bytes become U+FFFD).
inline std::string Write(const nlohmann::json& root) {
  return root.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace json_record

/// JsonSerialization<T> wraps a list; JsonSerialization<TKey, TValue> wraps a map.
template <class A, class B = void>
class JsonSerialization;

template <class T>
class JsonSerialization<T, void> {
 public:
  std::vector<T> excel;

  JsonSerialization() = default;
  /// Wraps a list for writing.
  explicit JsonSerialization(std::vector<T> list) : excel(std::move(list)) {}

  /// The wrapped list.
  std::vector<T> ToList() const { return excel; }

  /// The text form {"excel":[...]}.
  std::string ToJson() const { return json_record::Write(nlohmann::json{{"excel", excel}}); }

  /// Reads the text form; throws JsonRecordError when it does not read as a list of T.
  static JsonSerialization FromJson(std::string_view text) {
    const nlohmann::json root = json_record::ParseObject(text, "saved list");
    return JsonSerialization(json_record::ReadList<T>(root, "excel", "saved list"));
  }
};

template <class TKey, class TValue>
class JsonSerialization {
 public:
  std::vector<TKey> keys;
  std::vector<TValue> values;
  /// The map; not written itself, rebuilt from `keys` and `values` after reading.
  OrderedMap<TKey, TValue> excel{"saved map"};

  JsonSerialization() = default;
  /// Wraps a map for writing (any map of pairs: OrderedMap, std::map, std::unordered_map).
  template <class Map>
    requires(!std::is_same_v<std::remove_cvref_t<Map>, JsonSerialization>)
  explicit JsonSerialization(const Map& map) {
    for (const auto& [key, value] : map) excel.Set(key, value);
  }

  /// The map after reading.
  OrderedMap<TKey, TValue> ToDictionary() const { return excel; }

  /// Before writing: the two lists become the map's keys and values, in the map's order.
  void OnBeforeSerialize() {
    keys.clear();
    values.clear();
    for (const auto& [key, value] : excel) {
      keys.push_back(key);
      values.push_back(value);
    }
  }

  /// After reading: the map is rebuilt from the two lists. Lists of unequal length are paired up
  /// to the shorter one (logged); a repeated key throws JsonRecordError.
  void OnAfterDeserialize() {
    if (keys.size() != values.size())
      engine::Log::Error("Saved map has ", keys.size(), " keys but ", values.size(),
                         " values; only the complete pairs are read");
    excel.clear();
    const std::size_t count = std::min(keys.size(), values.size());
    for (std::size_t i = 0; i < count; ++i) {
      try {
        excel.Add(keys[i], values[i]);
      } catch (const DuplicateKeyError& e) {
        throw JsonRecordError(e.what());
      }
    }
  }

  /// The text form {"keys":[...],"values":[...]}.
  std::string ToJson() {
    OnBeforeSerialize();
    return json_record::Write(nlohmann::json{{"keys", keys}, {"values", values}});
  }

  /// Reads the text form; throws JsonRecordError when it does not read as the map.
  static JsonSerialization FromJson(std::string_view text) {
    const nlohmann::json root = json_record::ParseObject(text, "saved map");
    JsonSerialization record;
    record.keys = json_record::ReadList<TKey>(root, "keys", "saved map");
    record.values = json_record::ReadList<TValue>(root, "values", "saved map");
    record.OnAfterDeserialize();
    return record;
  }
};

}  // namespace bubble
