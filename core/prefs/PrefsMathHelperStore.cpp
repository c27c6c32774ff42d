#include "core/prefs/PrefsMathHelperStore.h"

#include <algorithm>
#include <string>

#include "core/prefs/Prefs.h"
#include "engine/SettingsStore.h"

namespace bubble {

[[gnu::hot]] int PrefsMathHelperStore::GetInt(std::string_view key, int fallback) const {
  // Taken before the read: a read that fails moves the count, and is then not kept.
  const std::uint64_t now = engine::SettingsStore::ChangeCount();
  for (const KeptInt& k : kept_)
    if (k.Answers(key, fallback, now)) return k.value;
  const int value = Prefs::Instance().GetInt(key, fallback);
  if (key.size() <= KeptInt{}.key.size()) {
    KeptInt& slot = kept_[nextKept_];
    nextKept_ = (nextKept_ + 1) % kept_.size();
    slot.changeCount = now;
    std::copy(key.begin(), key.end(), slot.key.begin());
    slot.keyLength = static_cast<std::uint8_t>(key.size());
    slot.fallback = fallback;
    slot.value = value;
  }
  return value;
}

void PrefsMathHelperStore::SetInt(std::string_view key, int value) { Prefs::Instance().SetInt(std::string(key), value); }

std::string PrefsMathHelperStore::GetString(std::string_view key, std::string_view fallback) const {
  return Prefs::Instance().GetString(std::string(key), std::string(fallback));
}

}  // namespace bubble
