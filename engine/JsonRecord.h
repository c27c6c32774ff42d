#pragma once
// Writes plain records as JSON with their fields in declared order, and reads them back
// tolerantly: a missing member leaves its field as it was (its default), a member of the wrong
// type is logged and leaves its field as it was, members no field names are ignored.
//
// A record declares its fields once, in order, through a static function:
//
//   struct Player {
//     std::string name;
//     int score = 0;
//     std::vector<int> items;
//     static constexpr auto JsonFields() {
//       return std::tuple{engine::JsonField{"name", &Player::name}, engine::JsonField{"score", &Player::score},
//                         engine::JsonField{"items", &Player::items}};
//     }
//   };
//
// A derived record may list its base's fields first: std::tuple_cat(Base::JsonFields(), std::tuple{...}).
//
// Field types: bool, integers, enums (as their number), float and double, std::string, records,
// std::vector, std::map / std::unordered_map with text or integer keys (a JSON object; integer
// keys as decimal texts), std::optional (null when empty). A float is written in its shortest
// exact form ("0.1", not "0.10000000149011612"); a non-finite number is written as null.
//
// Reading into a list or a map replaces its contents; an element of the wrong type is logged and
// kept at its type's default so positions stay. Reads and writes complete before they return;
// nothing is kept between calls.

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/JsonNumber.h"

namespace engine {

/// One field of a record: its member name in the text and the member it is kept in.
template <class Record, class Member>
struct JsonField {
  const char* name;
  Member Record::*member;
};

// Spelled out for compilers without class template argument deduction for aggregates (clang).
template <class Record, class Member>
JsonField(const char*, Member Record::*) -> JsonField<Record, Member>;

/// A record that lists its fields for JsonRecord.
template <class T>
concept JsonRecordType = requires { T::JsonFields(); };

class JsonRecord {
 public:
  using Json = nlohmann::ordered_json;

  /// The JSON tree of a value of any supported type.
  template <class T>
  static Json ToJson(const T& value);
  /// The compact JSON text of a value; text fields that are not valid UTF-8 get U+FFFD in place of
  /// their broken bytes rather than failing.
  template <class T>
  static std::string ToText(const T& value) {
    return ToJson(value).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  }

  /// Reads json into value, which keeps whatever the json does not give correctly. `source` names
  /// the text in log lines (a file or key). True when every member present had the right type.
  template <class T>
  static bool FromJson(const Json& json, T& value, std::string_view source = "record") {
    return Read(json, value, Path{nullptr, source, 0, false});
  }
  /// Parses text and reads it into value. Text that is not JSON is logged as an error and leaves
  /// value untouched; the result is false then, or when any member had the wrong type.
  template <class T>
  static bool FromText(std::string_view text, T& value, std::string_view source = "record") {
    Json json = Json::parse(text.begin(), text.end(), nullptr, false);
    if (json.is_discarded()) {
      LogUnreadable(source, text);
      return false;
    }
    return FromJson(json, value, source);
  }
  /// A default-made T filled from text as FromText does.
  template <class T>
  static T Parse(std::string_view text, std::string_view source = "record") {
    T value{};
    FromText(text, value, source);
    return value;
  }

 private:
  // Where in the text a value sits, for log lines; built only on the stack while reading.
  struct Path {
    const Path* parent;
    std::string_view name;
    std::size_t index;
    bool isIndex;
  };

  template <class T>
  struct IsVector : std::false_type {};
  template <class E, class A>
  struct IsVector<std::vector<E, A>> : std::true_type {};
  template <class T>
  struct IsMap : std::false_type {};
  template <class K, class V, class C, class A>
  struct IsMap<std::map<K, V, C, A>> : std::true_type {};
  template <class K, class V, class H, class E, class A>
  struct IsMap<std::unordered_map<K, V, H, E, A>> : std::true_type {};
  template <class T>
  struct IsOptional : std::false_type {};
  template <class E>
  struct IsOptional<std::optional<E>> : std::true_type {};
  template <class>
  static constexpr bool kUnsupported = false;

  template <class T>
  static bool Read(const Json& json, T& out, const Path& path);
  template <class T>
  static bool ReadInteger(const Json& json, T& out, const Path& path);
  template <class Map>
  static bool ReadMap(const Json& json, Map& out, const Path& path);
  template <class T>
  static bool ReadRecord(const Json& json, T& out, const Path& path);

  template <class Key>
  static std::string KeyText(const Key& key) {
    if constexpr (std::is_integral_v<Key>) {
      return std::to_string(key);
    } else {
      return std::string(key);
    }
  }

  static Json FloatToJson(float value);
  // False, after logging that the value at path should be `expected`.
  static bool Mismatch(const Path& path, const char* expected, const Json& found);
  static void LogUnreadable(std::string_view source, std::string_view text);
};

template <class T>
JsonRecord::Json JsonRecord::ToJson(const T& value) {
  if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, std::string> || std::is_same_v<T, double>) {
    return Json(value);
  } else if constexpr (std::is_enum_v<T>) {
    return Json(static_cast<std::underlying_type_t<T>>(value));
  } else if constexpr (std::is_integral_v<T>) {
    return Json(value);
  } else if constexpr (std::is_same_v<T, float>) {
    return FloatToJson(value);
  } else if constexpr (IsOptional<T>::value) {
    return value ? ToJson(*value) : Json(nullptr);
  } else if constexpr (IsVector<T>::value) {
    Json array = Json::array();
    for (const auto& element : value) array.push_back(ToJson(static_cast<const typename T::value_type&>(element)));
    return array;
  } else if constexpr (IsMap<T>::value) {
    Json object = Json::object();
    for (const auto& [key, element] : value) object[KeyText(key)] = ToJson(element);
    return object;
  } else if constexpr (JsonRecordType<T>) {
    Json object = Json::object();
    std::apply([&](const auto&... field) { ((object[field.name] = ToJson(value.*field.member)), ...); },
               T::JsonFields());
    return object;
  } else {
    static_assert(kUnsupported<T>, "this type has no JSON form: give it JsonFields()");
  }
}

template <class T>
bool JsonRecord::Read(const Json& json, T& out, const Path& path) {
  if constexpr (std::is_same_v<T, bool>) {
    if (!json.is_boolean()) return Mismatch(path, "true or false", json);
    out = json.get<bool>();
  } else if constexpr (std::is_enum_v<T>) {
    std::underlying_type_t<T> number{};
    if (!ReadInteger(json, number, path)) return false;
    out = static_cast<T>(number);
  } else if constexpr (std::is_integral_v<T>) {
    return ReadInteger(json, out, path);
  } else if constexpr (std::is_floating_point_v<T>) {
    if (!json.is_number()) return Mismatch(path, "a number", json);
    double number = json.get<double>();
    // A double too large for a float would turn into infinity.
    if (std::isfinite(number) && std::abs(number) > static_cast<double>(std::numeric_limits<T>::max())) {
      return Mismatch(path, "a number in range", json);
    }
    out = static_cast<T>(number);
  } else if constexpr (std::is_same_v<T, std::string>) {
    if (!json.is_string()) return Mismatch(path, "a text", json);
    out = json.get<std::string>();
  } else if constexpr (IsOptional<T>::value) {
    if (json.is_null()) {
      out.reset();
      return true;
    }
    typename T::value_type inner = out ? *out : typename T::value_type{};
    if (!Read(json, inner, path)) return false;
    out = std::move(inner);
  } else if constexpr (IsVector<T>::value) {
    if (!json.is_array()) return Mismatch(path, "a list", json);
    T list;
    list.reserve(json.size());
    bool ok = true;
    for (std::size_t i = 0; i < json.size(); ++i) {
      typename T::value_type element{};
      ok &= Read(json[i], element, Path{&path, {}, i, true});
      list.push_back(std::move(element));
    }
    out = std::move(list);
    return ok;
  } else if constexpr (IsMap<T>::value) {
    return ReadMap(json, out, path);
  } else if constexpr (JsonRecordType<T>) {
    return ReadRecord(json, out, path);
  } else {
    static_assert(kUnsupported<T>, "this type has no JSON form: give it JsonFields()");
  }
  return true;
}

template <class T>
bool JsonRecord::ReadInteger(const Json& json, T& out, const Path& path) {
  if (!json.is_number()) return Mismatch(path, "a whole number", json);
  std::optional<T> number = JsonWholeNumber<T>(json);
  if (!number) return Mismatch(path, "a whole number in range", json);
  out = *number;
  return true;
}

template <class Map>
bool JsonRecord::ReadMap(const Json& json, Map& out, const Path& path) {
  using Key = typename Map::key_type;
  static_assert(std::is_integral_v<Key> || std::is_same_v<Key, std::string>, "map keys must be texts or integers");
  if (!json.is_object()) return Mismatch(path, "an object", json);
  Map map;
  bool ok = true;
  for (auto it = json.begin(); it != json.end(); ++it) {
    const std::string& text = it.key();
    Path at{&path, text, 0, false};
    Key key{};
    if constexpr (std::is_integral_v<Key>) {
      auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), key);
      if (error != std::errc() || end != text.data() + text.size()) {
        ok = Mismatch(at, "an entry whose key is a whole number", Json(text));
        continue;
      }
    } else {
      key = text;
    }
    typename Map::mapped_type element{};
    ok &= Read(it.value(), element, at);
    map.insert_or_assign(std::move(key), std::move(element));
  }
  out = std::move(map);
  return ok;
}

template <class T>
bool JsonRecord::ReadRecord(const Json& json, T& out, const Path& path) {
  if (!json.is_object()) return Mismatch(path, "an object", json);
  bool ok = true;
  std::apply(
      [&](const auto&... field) {
        auto readField = [&](const auto& one) {
          auto it = json.find(one.name);
          if (it != json.end()) ok &= Read(*it, out.*one.member, Path{&path, one.name, 0, false});
        };
        (readField(field), ...);
      },
      T::JsonFields());
  return ok;
}

}  // namespace engine
