#pragma once
// A comparable identity for a callback: a member function on a receiver, or a serial number for
// a plain function. std::function cannot be compared, so listener lists keep one of these.

#include <cstdint>
#include <cstring>
#include <string>
#include <typeinfo>

namespace bubble {

struct CallbackKey {
  const void* receiver = nullptr;
  std::string method;  // the member pointer's bytes and type name, or "fn#" + serial

  bool operator==(const CallbackKey&) const = default;

  template <class T, class Method>
  static CallbackKey Of(const T* receiver, Method method) {
    CallbackKey key{receiver, std::string(sizeof(method), '\0')};
    std::memcpy(key.method.data(), &method, sizeof(method));
    key.method += typeid(T).name();
    return key;
  }
  static CallbackKey Serial(std::uint64_t serial) { return {nullptr, "fn#" + std::to_string(serial)}; }
};

}  // namespace bubble
