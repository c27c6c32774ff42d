#pragma once
// What the star-rank league pays for a final rank: coins, bombs and beams, and the cash event of
// the cash-reward SDK (`money`: a row's DollarID; 0 for no cash).
//
// A plain record.

namespace bubble {

struct StarRankRewardData {
  int coin = 0;
  int bomb = 0;
  int beam = 0;
  int money = 0;

  bool operator==(const StarRankRewardData&) const = default;
};

}  // namespace bubble
