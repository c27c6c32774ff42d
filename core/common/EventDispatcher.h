#pragma once
// The game-wide bus of named events without arguments, and its twin with one argument of type T
// (one independent bus per T).
//
// A post calls the callbacks registered for the name, in the order they were added, as the list
// stood when the post began: callbacks added or removed during a post take effect from the next
// post on. A callback registered with an owner (an engine object) leaves when its owner is
// destroyed, so no post ever reaches a dead object. An error thrown by a callback propagates
// out of TriggerEvent, and the callbacks after it in that post are not called.

#include <algorithm>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "core/common/CallbackKey.h"
#include "engine/Object.h"

namespace bubble {

template <class... Args>
class EventBus {
 public:
  using Func = std::function<void(Args...)>;
  using ListenerId = CallbackKey;

  /// Appends receiver->method to the name's list; the receiver's death removes it when it is an
  /// engine object.
  template <class T>
  ListenerId AddEventListener(const std::string& eventName, T* receiver, void (T::*method)(Args...)) {
    ListenerId id = CallbackKey::Of(receiver, method);
    engine::Handle<engine::Object> owner;
    if constexpr (std::is_base_of_v<engine::Object, T>) owner = engine::Handle<engine::Object>(receiver);
    eventDic[eventName].push_back(
        {id, [receiver, method](Args... a) { (receiver->*method)(a...); }, owner, std::is_base_of_v<engine::Object, T>});
    return id;
  }
  /// Appends a plain function; `owner` (optional) bounds its life. Returns its handle.
  ListenerId AddEventListener(const std::string& eventName, Func func, const engine::Object* owner = nullptr) {
    ListenerId id = CallbackKey::Serial(nextSerial_++);
    engine::Handle<engine::Object> handle;
    if (owner) handle = engine::Handle<engine::Object>(const_cast<engine::Object*>(owner));
    eventDic[eventName].push_back({id, std::move(func), handle, owner != nullptr});
    return id;
  }
  /// Removes the last occurrence of the listener; an unknown name or listener is ignored.
  template <class T>
  void RemoveEventListener(const std::string& eventName, T* receiver, void (T::*method)(Args...)) {
    RemoveEventListener(eventName, CallbackKey::Of(receiver, method));
  }
  void RemoveEventListener(const std::string& eventName, const ListenerId& id) {
    auto it = eventDic.find(eventName);
    if (it == eventDic.end()) return;
    auto& list = it->second;
    auto found = std::find_if(list.rbegin(), list.rend(), [&](const Entry& e) { return e.id == id; });
    if (found != list.rend()) list.erase(std::next(found).base());
  }
  void TriggerEvent(const std::string& eventName, Args... args) {
    auto it = eventDic.find(eventName);
    if (it == eventDic.end()) return;
    std::erase_if(it->second, [](const Entry& e) { return e.Dead(); });
    std::vector<Entry> snapshot = it->second;
    for (const Entry& e : snapshot)
      if (!e.Dead()) e.call(args...);
  }
  std::size_t ListenerCount(const std::string& eventName) const {
    auto it = eventDic.find(eventName);
    if (it == eventDic.end()) return 0;
    return static_cast<std::size_t>(
        std::count_if(it->second.begin(), it->second.end(), [](const Entry& e) { return !e.Dead(); }));
  }
  void Clear() { eventDic.clear(); }

 private:
  struct Entry {
    ListenerId id;
    Func call;
    engine::Handle<engine::Object> owner;
    bool owned = false;
    bool Dead() const { return owned && !owner; }
  };
  std::map<std::string, std::vector<Entry>> eventDic;
  std::uint64_t nextSerial_ = 1;
};

/// The bus of parameterless events, reached through static calls as the game uses it.
class EventDispatcher {
 public:
  using Func = EventBus<>::Func;
  using ListenerId = EventBus<>::ListenerId;

  template <class T>
  static ListenerId AddEventListener(const std::string& eventName, T* receiver, void (T::*method)()) {
    return Bus().AddEventListener(eventName, receiver, method);
  }
  static ListenerId AddEventListener(const std::string& eventName, Func func, const engine::Object* owner = nullptr) {
    return Bus().AddEventListener(eventName, std::move(func), owner);
  }
  template <class T>
  static void RemoveEventListener(const std::string& eventName, T* receiver, void (T::*method)()) {
    Bus().RemoveEventListener(eventName, receiver, method);
  }
  static void RemoveEventListener(const std::string& eventName, const ListenerId& id) {
    Bus().RemoveEventListener(eventName, id);
  }
  static void TriggerEvent(const std::string& eventName) { Bus().TriggerEvent(eventName); }
  static std::size_t ListenerCount(const std::string& eventName) { return Bus().ListenerCount(eventName); }
  /// Forgets every listener (tests start from an empty bus).
  static void Reset() { Bus().Clear(); }

  static EventBus<>& Bus() {
    static EventBus<> bus;
    return bus;
  }
};

/// The one-argument twin: one bus per argument type.
template <class T>
class EventDispatcherOf {
 public:
  static EventBus<T>& Bus() {
    static EventBus<T> bus;
    return bus;
  }
};

}  // namespace bubble
