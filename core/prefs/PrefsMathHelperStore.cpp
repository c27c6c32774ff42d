/*
 * Forwards each call to the one Prefs instance and keeps no values itself; keys and fallbacks
 * arrive as views and are copied into strings for most calls.
 */
#include "core/prefs/PrefsMathHelperStore.h"

#include <string>

#include "core/prefs/Prefs.h"

namespace bubble {

int PrefsMathHelperStore::GetInt(std::string_view key, int fallback) const { return Prefs::Instance().GetInt(key, fallback); }

void PrefsMathHelperStore::SetInt(std::string_view key, int value) { Prefs::Instance().SetInt(std::string(key), value); }

std::string PrefsMathHelperStore::GetString(std::string_view key, std::string_view fallback) const {
  return Prefs::Instance().GetString(std::string(key), std::string(fallback));
}

}  // namespace bubble
