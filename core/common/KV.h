#pragma once
// A typed key and value: the property analytics events and profiles are built from. Floats and
// 64-bit integers always travel as Double.

#include <cmath>
#include <cstdint>
#include <string>

namespace bubble {

struct KV {
  enum class KVType { String = 0, Int = 1, Float = 2, Bool = 3, Long = 4, Double = 5 };

  KVType valueType = KVType::String;
  std::string key;
  std::string stringValue;
  int intValue = 0;
  float floatValue = 0.f;
  bool boolValue = false;
  std::int64_t longValue = 0;
  double doubleValue = 0.0;

  KV() = default;
  KV(std::string k, KVType type) : valueType(type), key(std::move(k)) {}

  static KV New(std::string k, std::string v) {
    KV kv(std::move(k), KVType::String);
    kv.stringValue = std::move(v);
    return kv;
  }
  static KV New(std::string k, const char* v) { return New(std::move(k), std::string(v)); }
  static KV New(std::string k, int v) {
    KV kv(std::move(k), KVType::Int);
    kv.intValue = v;
    return kv;
  }
  static KV New(std::string k, bool v) {
    KV kv(std::move(k), KVType::Bool);
    kv.boolValue = v;
    return kv;
  }
  /// The float widened to double and rounded to 5 decimal places, halves to even.
  static KV New(std::string k, float v) {
    KV kv(std::move(k), KVType::Double);
    kv.doubleValue = std::nearbyint(static_cast<double>(v) * 100000.0) / 100000.0;
    return kv;
  }
  static KV New(std::string k, std::int64_t v) {
    KV kv(std::move(k), KVType::Double);
    kv.doubleValue = static_cast<double>(v);
    return kv;
  }
  static KV New(std::string k, double v) {
    KV kv(std::move(k), KVType::Double);
    kv.doubleValue = v;
    return kv;
  }
};

}  // namespace bubble
