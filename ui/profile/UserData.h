#pragma once
// A player's display name and portrait number: the player's own profile and every simulated
// player of the rank lists ("Excel2Json/name_AI_game", a {"excel":[...]} list of these).
//
// Read tolerantly: a missing member, a member of the wrong kind or an element that is not an
// object keeps the defaults (no name, portrait 0) with a logged warning, so one broken entry
// never stops a whole list from loading. Whether the portrait exists is the reader's check
// (UserDataController::IsValidIcon).

#include <string>
#include <tuple>

#include <nlohmann/json_fwd.hpp>

#include "engine/JsonRecord.h"

namespace bubble {

struct UserData {
  std::string name;
  int icon = 0;

  static constexpr auto JsonFields() {
    return std::tuple{engine::JsonField{"name", &UserData::name}, engine::JsonField{"icon", &UserData::icon}};
  }

  friend bool operator==(const UserData&, const UserData&) = default;
};

/// For JsonSerialization<UserData> (the name pool and saved lists).
void to_json(nlohmann::json& json, const UserData& data);
void from_json(const nlohmann::json& json, UserData& data);

}  // namespace bubble
