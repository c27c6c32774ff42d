#pragma once
// The one wrapper through which the game reads and writes its stored settings. It adds a boolean
// type (stored as 1/0, read true only for 1) and per-key change listeners that run synchronously
// inside every write made through it.
//
// Listeners are identified by what registered them: a member function on a receiver (the same
// pair is the same listener, so registering it twice runs it twice and one removal leaves one),
// or the handle that AddOnValueChangeListener returned for a plain function. A listener whose
// owner (an engine object) has been destroyed is skipped and dropped; no call reaches it.

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "core/common/CallbackKey.h"
#include "engine/Object.h"

namespace bubble {

class Prefs {
 public:
  using Callback = std::function<void(const std::string& key)>;

  /// Identifies one listener; comparable, so it can be removed later.
  using ListenerId = CallbackKey;

  static Prefs& Instance();

  // Reads take the key as a view: some run on every landing, and need not copy it.
  int GetInt(std::string_view key, int defaultValue = 0) const { return intGetter(key, defaultValue); }
  void SetInt(const std::string& key, int value);
  std::string GetString(const std::string& key, const std::string& defaultValue = "") const {
    return stringGetter(key, defaultValue);
  }
  void SetString(const std::string& key, const std::string& value);
  bool GetBool(std::string_view key, bool defaultValue = false) const { return boolGetter(key, defaultValue); }
  void SetBool(const std::string& key, bool value);
  bool ContainsKey(const std::string& key) const;
  /// Deletes the key; no listener is notified.
  void RemoveKey(const std::string& key);
  void Save();

  /// Registers receiver->method for a key. When the receiver is an engine object, the listener
  /// goes away with it.
  template <class T>
  ListenerId AddOnValueChangeListener(const std::string& key, T* receiver, void (T::*method)(const std::string&)) {
    ListenerId id = MakeId(receiver, method);
    Add(key, Entry{id, [receiver, method](const std::string& k) { (receiver->*method)(k); }, OwnerOf(receiver),
                   IsEngineObject(receiver)});
    return id;
  }
  /// Registers a plain function; `owner` (optional) bounds its life. Returns its handle.
  ListenerId AddOnValueChangeListener(const std::string& key, Callback callback, const engine::Object* owner = nullptr);
  /// Removes the first registration equal to receiver->method; nothing when there is none.
  template <class T>
  void RemoveOnValueChangeListener(const std::string& key, T* receiver, void (T::*method)(const std::string&)) {
    RemoveOnValueChangeListener(key, MakeId(receiver, method));
  }
  void RemoveOnValueChangeListener(const std::string& key, const ListenerId& id);
  /// Forgets every listener of every key (tests start from none).
  void ResetListeners() { listeners.clear(); }
  /// Registrations for a key, live ones only (tests and diagnostics).
  std::size_t ListenerCount(const std::string& key) const;

  // The store operations the wrapper is bound to, in the declared order of its fields.
  std::function<void(const std::string&, int)> intSetter;
  std::function<int(std::string_view, int)> intGetter;
  std::function<void(const std::string&, const std::string&)> stringSetter;
  std::function<std::string(const std::string&, const std::string&)> stringGetter;
  std::function<void(const std::string&, bool)> boolSetter;
  std::function<bool(std::string_view, bool)> boolGetter;

 private:
  Prefs();

  struct Entry {
    ListenerId id;
    Callback call;
    engine::Handle<engine::Object> owner;
    bool owned = false;
    bool Dead() const { return owned && !owner; }
  };
  struct KeyListeners {
    std::vector<Entry> entries;
    std::uint64_t version = 0;  // bumped by every change to the list
  };

  template <class T>
  static ListenerId MakeId(T* receiver, void (T::*method)(const std::string&)) {
    return CallbackKey::Of(receiver, method);
  }
  template <class T>
  static engine::Handle<engine::Object> OwnerOf(T* receiver) {
    if constexpr (std::is_base_of_v<engine::Object, T>) return engine::Handle<engine::Object>(receiver);
    else return {};
  }
  template <class T>
  static constexpr bool IsEngineObject(T*) {
    return std::is_base_of_v<engine::Object, T>;
  }
  void Add(const std::string& key, Entry entry);
  void Notify(const std::string& key);

  std::map<std::string, KeyListeners> listeners;
  std::uint64_t nextSerial_ = 1;
};

}  // namespace bubble
