#pragma once
// One row of a simulated leaderboard as it is saved and shown: the simulated player's name and
// portrait, its display rank and its score. The Christmas leaderboard saves its rows as a list of
// these ({"excel":[{"userData":{"name":…,"icon":…},"rank":…,"value":…},…]}).

#include <nlohmann/json.hpp>

#include "ui/profile/UserData.h"

namespace bubble {

struct RankUserData {
  UserData userData;
  int rank = 0;
  int value = 0;

  friend bool operator==(const RankUserData&, const RankUserData&) = default;
};

/// For JsonSerialization<RankUserData>: a missing member keeps its default.
inline void to_json(nlohmann::json& json, const RankUserData& row) {
  json = nlohmann::json{{"userData", row.userData}, {"rank", row.rank}, {"value", row.value}};
}
inline void from_json(const nlohmann::json& json, RankUserData& row) {
  if (!json.is_object()) return;
  if (auto it = json.find("userData"); it != json.end()) row.userData = it->get<UserData>();
  if (auto it = json.find("rank"); it != json.end() && it->is_number_integer()) row.rank = it->get<int>();
  if (auto it = json.find("value"); it != json.end() && it->is_number_integer()) row.value = it->get<int>();
}

}  // namespace bubble
