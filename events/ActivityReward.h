#pragma once
// What a live event pays, and the one way it is paid: coins, bombs and beams (each 0 when the
// reward holds none of it). Coins alone go to the balance with the coin reward dialog; coins with
// boosters go to the balance silently, the boosters to the booster stock (the running level's
// launcher when one is given, else the stored stock), and the pack dialog lists them all. An
// empty reward pays nothing and shows nothing.
//
//   ActivityReward{.coins = row.Coins, .bombs = row.Bomb, .beams = row.Beam}.Pay();
//
// A plain record; Pay takes effect at once (the balances' listeners run inside it). Main thread
// only.

namespace bubble {

class Emitter;

struct ActivityReward {
  int coins = 0;
  int bombs = 0;
  int beams = 0;

  bool Empty() const { return coins == 0 && bombs == 0 && beams == 0; }
  /// Adds another reward to this one.
  ActivityReward& operator+=(const ActivityReward& other);

  /// Pays the reward (see above) and shows it when `showDialog` is true. A reward with a negative
  /// amount is refused whole (logged). True when something was paid.
  bool Pay(Emitter* runningLevel = nullptr, bool showDialog = true) const;
};

}  // namespace bubble
