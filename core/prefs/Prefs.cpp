#include "core/prefs/Prefs.h"

#include <algorithm>
#include <stdexcept>

#include "engine/SettingsStore.h"

namespace bubble {

using engine::SettingsStore;

Prefs& Prefs::Instance() {
  static Prefs instance;
  return instance;
}

Prefs::Prefs() {
  // Bound to whichever store is installed at the time of the call, so tests may swap it.
  intSetter = [](const std::string& k, int v) { SettingsStore::Shared().SetInt(k, v); };
  intGetter = [](std::string_view k, int d) { return SettingsStore::Shared().GetInt(k, d); };
  stringSetter = [](const std::string& k, const std::string& v) { SettingsStore::Shared().SetString(k, v); };
  stringGetter = [](const std::string& k, const std::string& d) { return SettingsStore::Shared().GetString(k, d); };
  boolSetter = [](const std::string& k, bool v) { SettingsStore::Shared().SetInt(k, v ? 1 : 0); };
  boolGetter = [](std::string_view k, bool d) { return SettingsStore::Shared().GetInt(k, d ? 1 : 0) == 1; };
}

void Prefs::SetInt(const std::string& key, int value) {
  intSetter(key, value);
  Notify(key);
}

void Prefs::SetString(const std::string& key, const std::string& value) {
  stringSetter(key, value);
  Notify(key);
}

void Prefs::SetBool(const std::string& key, bool value) {
  boolSetter(key, value);
  Notify(key);
}

bool Prefs::ContainsKey(const std::string& key) const { return SettingsStore::Shared().HasKey(key); }
void Prefs::RemoveKey(const std::string& key) { SettingsStore::Shared().DeleteKey(key); }
void Prefs::Save() { SettingsStore::Shared().Save(); }

Prefs::ListenerId Prefs::AddOnValueChangeListener(const std::string& key, Callback callback,
                                                  const engine::Object* owner) {
  ListenerId id = CallbackKey::Serial(nextSerial_++);
  Entry e{id, std::move(callback), {}, owner != nullptr};
  if (owner) e.owner = engine::Handle<engine::Object>(const_cast<engine::Object*>(owner));
  Add(key, std::move(e));
  return id;
}

void Prefs::Add(const std::string& key, Entry entry) {
  KeyListeners& list = listeners[key];
  list.entries.push_back(std::move(entry));
  ++list.version;
}

void Prefs::RemoveOnValueChangeListener(const std::string& key, const ListenerId& id) {
  auto it = listeners.find(key);
  if (it == listeners.end()) return;
  auto& entries = it->second.entries;
  auto found = std::find_if(entries.begin(), entries.end(), [&](const Entry& e) { return e.id == id; });
  if (found == entries.end()) return;
  entries.erase(found);
  ++it->second.version;
}

std::size_t Prefs::ListenerCount(const std::string& key) const {
  auto it = listeners.find(key);
  if (it == listeners.end()) return 0;
  return static_cast<std::size_t>(
      std::count_if(it->second.entries.begin(), it->second.entries.end(), [](const Entry& e) { return !e.Dead(); }));
}

void Prefs::Notify(const std::string& key) {
  auto it = listeners.find(key);
  if (it == listeners.end()) return;
  // Listeners of dead owners leave before the call; that is not a change made by a listener.
  std::erase_if(it->second.entries, [](const Entry& e) { return e.Dead(); });
  std::vector<Entry> snapshot = it->second.entries;
  const std::uint64_t version = it->second.version;
  for (const Entry& e : snapshot) {
    if (e.Dead()) continue;
    e.call(key);  // an error propagates to the writer; the value stays written
    auto now = listeners.find(key);
    if (now != listeners.end() && now->second.version != version)
      throw std::logic_error("The listeners of \"" + key + "\" changed while they were being notified");
  }
}

}  // namespace bubble
