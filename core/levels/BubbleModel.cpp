/*
 * Turns level cell records into bubbles in play and steps their colour cycles. Instantiate filters
 * a record, rolls its kinds when it has rates, then takes the colours from the kind's cycle or
 * pool, from a random combination, or from the record itself. ChangeColors later moves on from
 * that starting colour, in fixed order when orderColors was filled and at random otherwise. Draws
 * come from one shared generator, so adding or dropping a draw changes the results of those after
 * it. Invalid colours and kinds are logged and passed over.
 */
#include "core/levels/BubbleModel.h"

#include <algorithm>
#include <array>
#include <unordered_map>

#include "core/levels/PermutationUtils.h"
#include "engine/Log.h"
#include "engine/Random.h"

namespace bubble {

using Color = BubbleModel::Color;
using Kind = BubbleModel::SpecialEffectType;

namespace {

constexpr int kPercentDraw = 100;  // rates are percent chances: a draw in [0, 100)
// Rate entries of kinds that are never rolled into a cell (entry i is kind i + 1).
constexpr int kFireRateIndex = static_cast<int>(Kind::Fire) - 1;
// Boss is kind 15, so its entry is 14, just as Fire, kind 12, has entry 11.
constexpr int kBossRateIndex = static_cast<int>(Kind::Boss) - 1;
// Cycle positions count from 1 while colorIndex counts from 0, so position 1 belongs to colorIndex
// 0.
constexpr int kCyclePositionFirst = 1;
constexpr int kTwoColors = 2;

// Indexed by the kind's number, so the order must follow the enumeration.
constexpr std::array<std::string_view, BubbleModel::kKindCount> kKindNames = {
    "None",  "Chain", "Slime",       "Stone", "Diamond", "Water",  "IceRing", "Eye",    "BombSlime",
    "Wings", "Cloud", "ColorChange", "Fire",  "Counter", "Sentry", "Boss",    "Animal", "Dyeing"};

int ToInt(Color c) { return static_cast<int>(c); }
int ToInt(Kind k) { return static_cast<int>(k); }

template <class T>
void EraseFirst(std::vector<T>& items, T value) {
  auto it = std::find(items.begin(), items.end(), value);
  if (it != items.end()) items.erase(it);
}

// Level assets are outside input: a value out of range is reported and left out rather than
// indexing colour tables or shifting masks with it.
std::vector<Color> ValidColors(const std::vector<Color>& colors, std::string_view field) {
  std::vector<Color> valid;
  valid.reserve(colors.size());
  for (Color c : colors) {
    if (BubbleModel::IsValidColor(c)) {
      valid.push_back(c);
    } else {
      engine::Log::Error("BubbleModel: ", field, " holds colour ", ToInt(c), ", outside 0..6; it is ignored");
    }
  }
  return valid;
}

// Also drops None and repeats, which keeps the rule of at most one entry per kind: Chain, None,
// Chain, Eye becomes Chain, Eye.
std::vector<Kind> ValidKinds(const std::vector<Kind>& kinds) {
  std::vector<Kind> valid;
  valid.reserve(kinds.size());
  for (Kind k : kinds) {
    if (!BubbleModel::IsValidKind(k)) {
      engine::Log::Error("BubbleModel: obstacle kind ", ToInt(k), " is outside 0..17; it is ignored");
    } else if (k != Kind::None && std::find(valid.begin(), valid.end(), k) == valid.end()) {
      valid.push_back(k);
    }
  }
  return valid;
}

// For these kinds Instantiate ignores the record's colors and randomColors and lets ColorByKind
// choose.
bool TakesColorFromKind(Kind k) {
  return k == Kind::Stone || k == Kind::Diamond || k == Kind::BombSlime || k == Kind::Cloud ||
         k == Kind::ColorChange || k == Kind::Sentry;
}

// Entry i of the rates is the percent chance of kind i + 1; the last success wins.
std::vector<Kind> RollKinds(const std::vector<int>& rates) {
  std::vector<Kind> kinds;
  for (int i = 0; i < static_cast<int>(rates.size()); ++i) {
    // The draw comes before the Fire and Boss test, so the number of draws depends only on the
    // length of the list. Draws run from 0 to 99: a rate of 0 cannot succeed and a rate of 100
    // cannot fail.
    const int draw = engine::Random::Shared().Range(0, kPercentDraw);
    if (draw >= rates[static_cast<std::size_t>(i)] || i == kFireRateIndex || i == kBossRateIndex) continue;
    const auto kind = static_cast<Kind>(i + 1);
    if (!BubbleModel::IsValidKind(kind)) {
      engine::Log::Error("BubbleModel: a kind rate at entry ", i, " names no kind; it is ignored");
      continue;
    }
    // Assigned, not appended: rates 100, 0, 100 give Chain first and end with Stone alone.
    kinds = {kind};
  }
  return kinds;
}

// Turns "position of each colour" into "colour at each position". With colorOrder 2, 0, 1 Blue has
// position 2, Green is unused and Red has position 1, so the map reads 1 Red, 2 Blue. When two
// colours claim one position, the later colour replaces the earlier.
std::map<int, Color> BuildOrderColors(const std::vector<int>& colorOrder) {
  std::map<int, Color> orderColors;
  for (int i = 0; i < static_cast<int>(colorOrder.size()); ++i) {
    const int position = colorOrder[static_cast<std::size_t>(i)];
    if (position <= 0) continue;
    if (i + 1 > BubbleModel::kLastRealColor) {
      engine::Log::Error("BubbleModel: colorOrder entry ", i, " names no colour; it is ignored");
      continue;
    }
    orderColors[position] = static_cast<Color>(i + 1);
  }
  return orderColors;
}

}  // namespace

void BubbleModel::SetIsAnimal(bool animal) {
  if (animal) {
    AddObstacle(Kind::Animal);
  } else {
    RmObstacle(Kind::Animal);
  }
}

bool BubbleModel::HasObstacle(SpecialEffectType kind) const {
  return std::find(specialEffectTypes.begin(), specialEffectTypes.end(), kind) != specialEffectTypes.end();
}

void BubbleModel::AddObstacle(SpecialEffectType kind) {
  if (!HasObstacle(kind)) specialEffectTypes.push_back(kind);
}

void BubbleModel::RmObstacle(SpecialEffectType kind) { EraseFirst(specialEffectTypes, kind); }

void BubbleModel::ChangeToDiamond() {
  colors.clear();
  specialEffectTypes = {Kind::Diamond};
}

// A sentry shows its colour in sentryColor and keeps colors empty, so it has to be tested first.
// Otherwise the first colour cycles and a second one stays. The pointer leads into this model and
// holds only while colors is not resized.
Color* BubbleModel::CycleTarget() {
  if (HasObstacle(Kind::Sentry)) return &sentryColor;
  return colors.empty() ? nullptr : &colors.front();
}

void BubbleModel::ChangeColors() {
  if (orderColors.empty() && changeColors.empty()) return;  // nothing to cycle through
  Color* target = CycleTarget();
  if (target == nullptr) {
    engine::Log::Error("BubbleModel: a colour cycle on a bubble without a colour; it keeps none");
    return;
  }
  // A fixed order wins over the random cycle whenever both could apply.
  if (!orderColors.empty()) {
    AdvanceFixedCycle(*target);
  } else {
    AdvanceRandomCycle(*target);
  }
}

void BubbleModel::AdvanceFixedCycle(Color& target) {
  const int length = static_cast<int>(changeColors.size());
  if (length == 0) {
    engine::Log::Error("BubbleModel: a fixed colour cycle without changeColors; the colour stays");
    return;
  }
  // The cycle length is the size of changeColors, not of orderColors. With three entries,
  // colorIndex 2 wraps to 0 and position 1 is looked up.
  colorIndex = (colorIndex + 1) % length;
  auto it = orderColors.find(colorIndex + 1);
  // colorIndex has already moved on, so a gap costs one step and the next call tries the position
  // after it.
  if (it == orderColors.end()) {
    engine::Log::Error("BubbleModel: the colour cycle has no position ", colorIndex + 1, "; the colour stays");
    return;
  }
  target = it->second;
}

void BubbleModel::AdvanceRandomCycle(Color& target) {
  if (!randomChangeColors) {
    // The pool is a working copy, since changeColors itself must stay whole. It holds the colours
    // that may come next, without the current one.
    randomChangeColors = changeColors;
    lastColor = target;
    EraseFirst(*randomChangeColors, target);
  }
  std::vector<Color>& pool = *randomChangeColors;
  if (pool.empty()) {
    engine::Log::Error("BubbleModel: the colour cycle has no colour other than the current one; it stays");
    return;
  }
  const int index = engine::Random::Shared().Range(0, static_cast<int>(pool.size()));
  const Color next = pool[static_cast<std::size_t>(index)];
  // The old colour returns only after the draw, so it cannot be picked twice running but can be
  // picked the time after. From Blue with a pool of Red and Green, drawing Red leaves Green and
  // Blue. Random is not a real colour and stays out.
  if (lastColor != Color::Random) pool.push_back(lastColor);
  EraseFirst(pool, next);
  lastColor = next;
  target = next;
}

std::optional<BubbleModel> BubbleModel::Instantiate() const {
  // An empty colors list marks an empty cell, even when randomColors or rates are filled.
  if (colors.empty()) return std::nullopt;

  BubbleModel model;
  // The record's own kinds are kept aside because the roll below may replace them, and the Animal
  // flag is read from them afterwards. Fields not copied here, superPower among them, start at
  // their defaults.
  const std::vector<Kind> recordKinds = ValidKinds(specialEffectTypes);
  model.specialEffectTypes = recordKinds;
  model.chainCount = chainCount;
  model.eyeState = eyeState;
  model.colorOrder = colorOrder;
  model.changeColors = ValidColors(changeColors, "changeColors");
  model.counterNum = counterNum;
  model.bossOrder = bossOrder;

  // Rates replace the listed kinds even when no roll succeeds, which leaves the cell without a
  // kind.
  if (!specialEffectTypesRate.empty()) model.specialEffectTypes = RollKinds(specialEffectTypesRate);
  // The record alone decides on Animal: one lost in the roll is put back, and one that was only
  // rolled is taken out.
  model.SetIsAnimal(std::find(recordKinds.begin(), recordKinds.end(), Kind::Animal) != recordKinds.end());

  if (std::any_of(model.specialEffectTypes.begin(), model.specialEffectTypes.end(), TakesColorFromKind)) {
    ColorByKind(model);
    return model;
  }

  if (!randomColors.empty()) {
    const std::vector<Color> pool = ValidColors(randomColors, "randomColors");
    const auto& combinations = GetRandomColorsCombinations(pool);
    if (!combinations.empty()) {
      // Pairs and single colours weigh the same: three real colours make three pairs and three
      // singles, so each result has a chance of one in six.
      const int index = engine::Random::Shared().Range(0, static_cast<int>(combinations.size()));
      model.colors = combinations[static_cast<std::size_t>(index)];
      return model;
    }
    engine::Log::Error("BubbleModel: randomColors holds no real colour; the cell keeps its colors");
  }

  model.colors = ValidColors(colors, "colors");
  return model;
}

// The model must hold a kind accepted by TakesColorFromKind, as the search result is used
// unchecked; Instantiate tests this before the call.
void BubbleModel::ColorByKind(BubbleModel& model) const {
  const Kind kind = *std::find_if(model.specialEffectTypes.begin(), model.specialEffectTypes.end(),
                                  TakesColorFromKind);
  if (kind == Kind::ColorChange || kind == Kind::Sentry) model.orderColors = BuildOrderColors(model.colorOrder);

  Color chosen = Color::Random;
  if (!model.orderColors.empty()) {
    // Starting at position 1 matches colorIndex 0, so the first ChangeColors goes on to position
    // 2.
    auto first = model.orderColors.find(kCyclePositionFirst);
    if (first == model.orderColors.end()) {
      engine::Log::Error("BubbleModel: colorOrder has no position 1; the cycle starts at its lowest position");
      first = model.orderColors.begin();
    }
    chosen = first->second;
  } else if (!model.changeColors.empty()) {
    chosen = GetRandomColor(model.changeColors);
  } else {
    // With neither an order nor a pool to choose from, the bubble is laid out colourless.
    model.colors.clear();
    return;
  }

  if (model.HasObstacle(Kind::Sentry)) {
    model.colors.clear();
    model.sentryColor = chosen;
  } else {
    model.colors = {chosen};
  }
}

int BubbleModel::GetColorMask(std::span<const Color> colors) {
  int mask = 0;
  for (Color c : colors) {
    if (c == Color::Random) continue;
    if (!IsValidColor(c)) {
      engine::Log::Error("BubbleModel: colour ", ToInt(c), " is outside 0..6; it adds nothing to the mask");
      continue;
    }
    // Blue gives 1 and Red gives 4, so both together give 5; a repeated colour changes nothing.
    mask |= 1 << (ToInt(c) - 1);
  }
  return mask;
}

BubbleModel BubbleModel::CreateRandomStagedBubbleModel() {
  engine::Random& random = engine::Random::Shared();
  BubbleModel model;
  // The upper bound of Range is excluded, so this gives 1 or 2.
  const int colorCount = random.Range(1, kTwoColors + 1);
  const Color first = RandomRealColor();
  model.colors = {first};
  if (colorCount == kTwoColors) {
    Color second = RandomRealColor();
    while (second == first) second = RandomRealColor();
    model.colors.push_back(second);
  }
  // The draw may store None as an entry; Instantiate filters it out at lay-out.
  model.specialEffectTypes = {static_cast<Kind>(random.Range(0, kKindCount))};
  return model;
}

BubbleModel BubbleModel::CreateObstacleBubbleModel(SpecialEffectType kind) {
  BubbleModel model;
  if (IsValidKind(kind)) {
    model.specialEffectTypes = {kind};
  } else {
    engine::Log::Error("BubbleModel: obstacle kind ", ToInt(kind), " is outside 0..17; the model holds none");
  }
  return model;
}

bool BubbleModel::IsObstacleCombinable(SpecialEffectType kind) {
  return kind == Kind::Chain || kind == Kind::Water || kind == Kind::IceRing;
}

const std::vector<std::vector<Color>>& BubbleModel::GetRandomColorsCombinations(std::span<const Color> colors) {
  static std::unordered_map<int, std::vector<std::vector<Color>>> cache;

  // The cache is keyed by colour set, so it is built from the set alone: repeated entries and
  // Random would otherwise shape the list that every later array with that set receives.
  std::vector<Color> distinct;
  for (Color c : colors) {
    if (c != Color::Random && IsValidColor(c) && std::find(distinct.begin(), distinct.end(), c) == distinct.end()) {
      distinct.push_back(c);
    }
  }
  const int mask = GetColorMask(distinct);
  auto found = cache.find(mask);
  if (found != cache.end()) return found->second;

  std::vector<std::vector<Color>> combinations;
  // Pairs are listed before singles, and an index drawn by Instantiate refers to that order.
  for (int setSize : {2, 1}) {
    for (std::vector<Color> combination : PermutationUtils::Combinations(distinct, setSize)) {
      combinations.push_back(std::move(combination));
    }
  }
  // Callers keep a reference into the cache, which stays valid because an unordered_map does not
  // move its elements when it grows.
  return cache.emplace(mask, std::move(combinations)).first->second;
}

Color BubbleModel::RandomRealColor() {
  return static_cast<Color>(engine::Random::Shared().Range(kFirstRealColor, kLastRealColor + 1));
}

Color BubbleModel::GetRandomColor(std::span<const Color> colors) {
  if (colors.empty()) {
    engine::Log::Error("BubbleModel: a colour was asked of an empty list; any colour is drawn");
    return RandomRealColor();
  }
  return colors[static_cast<std::size_t>(engine::Random::Shared().Range(0, static_cast<int>(colors.size())))];
}

bool BubbleModel::IsValidColor(Color color) {
  // Compared as numbers, since a value cast from level data may match no enumerator.
  return ToInt(color) >= ToInt(Color::Random) && ToInt(color) <= kLastRealColor;
}

bool BubbleModel::IsValidKind(SpecialEffectType kind) { return ToInt(kind) >= 0 && ToInt(kind) < kKindCount; }

std::string_view BubbleModel::ColorName(Color color) {
  switch (color) {
    case Color::Blue: return "Blue";
    case Color::Green: return "Green";
    case Color::Red: return "Red";
    case Color::Yellow: return "Yellow";
    case Color::Purple: return "Purple";
    case Color::Orange: return "Orange";
    // Random shares the empty answer with values outside the enumeration, which match no case.
    case Color::Random: break;
  }
  return {};
}

std::string_view BubbleModel::KindName(SpecialEffectType kind) {
  return IsValidKind(kind) ? kKindNames[static_cast<std::size_t>(ToInt(kind))] : std::string_view{};
}

}  // namespace bubble
