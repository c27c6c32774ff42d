#pragma once
// One row of a simulated standings list: the star-rank league's rows and the boss leaderboard's.
// `userData` names a simulated player (the player's own row leaves it empty), `rank` is the rank
// shown, `starCount` the row's score (stars in the league, the best run score on the boss list)
// and `usedTimer` how much of the edition's clock was already turned into growth for the row.
//
// Stored as JSON text {"userData":{"name":…,"icon":…},"rank":…,"starCount":…,"usedTimer":…},
// read tolerantly (engine/JsonRecord): a missing or wrong member keeps its default.

#include <tuple>

#include "engine/JsonRecord.h"
#include "ui/profile/UserData.h"

namespace bubble {

struct StarRankUserData {
  UserData userData;
  int rank = 0;
  int starCount = 0;
  int usedTimer = 0;

  static constexpr auto JsonFields() {
    return std::tuple{engine::JsonField{"userData", &StarRankUserData::userData},
                      engine::JsonField{"rank", &StarRankUserData::rank},
                      engine::JsonField{"starCount", &StarRankUserData::starCount},
                      engine::JsonField{"usedTimer", &StarRankUserData::usedTimer}};
  }

  friend bool operator==(const StarRankUserData&, const StarRankUserData&) = default;
};

}  // namespace bubble
