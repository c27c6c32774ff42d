#pragma once
// Typed reading and writing of bare JSON arrays and single records, by wrapping an array as
// {"array":[...]}. Errors throw JsonRecordError.

#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/prefs/JsonRecordError.h"
#include "core/prefs/JsonSerialization.h"

namespace bubble {

class JsonHelper {
 public:
  /// The wrapper record of an array.
  template <class T>
  struct Wrapper {
    std::vector<T> array;
  };

  /// Reads a bare JSON array text ("[1,2]") as a list of T.
  template <class T>
  static std::vector<T> GetArrayFromJson(std::string_view json) {
    return GetArrayFromJsonSimple<T>("{ \"array\": " + std::string(json) + "}");
  }

  /// Reads text already in wrapper form ({"array":[...]}).
  template <class T>
  static std::vector<T> GetArrayFromJsonSimple(std::string_view json) {
    const nlohmann::json root = json_record::ParseObject(json, "array wrapper");
    return json_record::ReadList<T>(root, "array", "array wrapper");
  }

  /// Writes a list in wrapper form.
  template <class T>
  static std::string GetJsonFromArraySimple(const std::vector<T>& array) {
    return json_record::Write(nlohmann::json{{"array", array}});
  }

  /// Reads one record.
  template <class T>
  static T GetObjectFromJson(std::string_view json) {
    const nlohmann::json root = json_record::ParseObject(json, "record");
    try {
      return root.get<T>();
    } catch (const nlohmann::json::exception& e) {
      throw JsonRecordError(std::string("record: ") + e.what());
    }
  }

  /// Writes one record.
  template <class T>
  static std::string GetJsonFromObject(const T& obj) {
    return json_record::Write(nlohmann::json(obj));
  }
};

}  // namespace bubble
