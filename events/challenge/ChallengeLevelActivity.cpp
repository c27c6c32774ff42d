/*
 * Chooses the levels of each edition, keeps them in the data hub's map and in two stored records,
 * and resets the player's progress for them. An open refresh goes through GetChallengeLevel, which
 * prefers the stored edition and falls back to StartNewEdition; a new turn goes to StartNewEdition
 * directly. There the order matters: the used list is loaded, extended by the choice and stored
 * with the edition, and only then is the progress cleared. Map keys run one above the level
 * orders, so order 10000 finds its level under key 10001.
 */
#include "events/challenge/ChallengeLevelActivity.h"

#include <algorithm>
#include <string>

#include "core/common/GameData.h"
#include "core/common/MathHelper.h"
#include "core/levels/LevelOrders.h"
#include "core/prefs/JsonRecordError.h"
#include "core/prefs/JsonSerialization.h"
#include "core/prefs/Prefs.h"
#include "core/prefs/PrefsHelper.h"
#include "core/prefs/PrefsKeyDef.h"
#include "core/tables/ChallengeLevelData.h"
#include "engine/Log.h"
#include "events/challenge/ChallengeTipDialog.h"

namespace bubble {
namespace {

constexpr int kActivityId = 2;
constexpr int kDays = 3;
constexpr const char* kEmptyRecord = "{}";

}  // namespace

ChallengeLevelActivity& ChallengeLevelActivity::Instance() {
  static ChallengeLevelActivity instance;
  return instance;
}

ChallengeLevelActivity::ChallengeLevelActivity()
    : ActivityBase({PrefsKeyDef::CHALLENGE_ACTIVITY_UNLOCK, kActivityId, kDays, 0}) {}

bool ChallengeLevelActivity::IsChallengeLevel(int levelOrder) { return LevelOrders::IsChallengeOrder(levelOrder); }

std::map<int, int>& ChallengeLevelActivity::challengeLevelOrder() { return GameData::Instance().challengeLevelOrder; }

bool ChallengeLevelActivity::ShowScreen(Screen screen, MapLayer* map) {
  if (screen != Screen::Main && screen != Screen::Announcement) return false;
  return ChallengeTipDialog::Show(map) != nullptr;
}

void ChallengeLevelActivity::OnActivityOpen() { GetChallengeLevel(); }

// With the flag dropped here, a following GetChallengeLevel loads the edition just stored instead
// of choosing a second one.
void ChallengeLevelActivity::OnActivityNew() {
  // Chosen and stored now: the flag alone lives in memory, and a quit before the next refresh
  // would otherwise bring back the previous edition with its progress.
  newActivity = false;
  StartNewEdition();
}

void ChallengeLevelActivity::GetChallengeLevel() {
  // LoadEdition only adds entries, so the map is emptied first; otherwise levels of an earlier
  // edition could survive beside the loaded ones.
  challengeLevelOrder().clear();
  // A raised flag skips the load, so a readable stored edition cannot win over a new turn.
  if (newActivity || !LoadEdition()) {
    newActivity = false;
    StartNewEdition();
  }
}

void ChallengeLevelActivity::StartNewEdition() {
  // The editions are counted, so the map reports each finished edition's best level once.
  Prefs& prefs = Prefs::Instance();
  // A missing count reads as -1 and the max lifts anything lower to -1, so the first edition gets
  // number 0, and a stored 4 becomes 5.
  prefs.SetInt(PrefsKeyDef::CHALLENGE_ACTIVITY_COUNT, std::max(prefs.GetInt(PrefsKeyDef::CHALLENGE_ACTIVITY_COUNT, -1), -1) + 1);
  std::vector<int> used = LoadUsedLevels();
  ChooseChallengeLevel(used);
  SaveChallengeLevelData(used);
  UpdateChallengeLevelData();
}

std::vector<int> ChallengeLevelActivity::LoadUsedLevels() const {
  const std::string text = Prefs::Instance().GetString(PrefsKeyDef::USED_CHALLENGE_LEVEL, kEmptyRecord);
  try {
    return JsonSerialization<int>::FromJson(text).ToList();
  } catch (const JsonRecordError& e) {
    engine::Log::Error("Stored \"", PrefsKeyDef::USED_CHALLENGE_LEVEL, "\" does not read (", e.what(),
                       "); read as empty");
    return {};
  }
}

// Parses into a local map first, so a record that fails to read leaves the shared edition empty. A
// record with only some valid entries counts as an edition of that size; one with none makes the
// caller start a new edition.
bool ChallengeLevelActivity::LoadEdition() {
  const std::string text = Prefs::Instance().GetString(PrefsKeyDef::CURRENT_CHALLENGE_LEVEL, kEmptyRecord);
  if (text.empty() || text == kEmptyRecord) return false;
  OrderedMap<int, int> stored{"current_challenge_level"};
  try {
    stored = JsonSerialization<int, int>::FromJson(text).ToDictionary();
  } catch (const JsonRecordError& e) {
    engine::Log::Error("Stored \"", PrefsKeyDef::CURRENT_CHALLENGE_LEVEL, "\" does not read (", e.what(),
                       "); a new edition starts");
    return false;
  }
  std::map<int, int>& edition = challengeLevelOrder();
  for (const auto& [order, id] : stored) {
    // Keys are orders plus one: 10001 and 10015 pass, 10000 and 10016 are left out.
    if (order <= ChallengeLevelStartID || order > ChallengeLevelStartID + kEditionLevels) {
      engine::Log::Error("Stored \"", PrefsKeyDef::CURRENT_CHALLENGE_LEVEL, "\" names order ", order,
                         ", which is no challenge order; it is left out");
      continue;
    }
    edition[order] = id;
  }
  return !edition.empty();
}

std::vector<int> ChallengeLevelActivity::GetDifficultLevel() const {
  std::vector<int> ids;
  for (const auto& [id, row] : ChallengeLevelData::Instance().dataMap) ids.push_back(id);
  return ids;
}

void ChallengeLevelActivity::ChooseChallengeLevel(std::vector<int>& usedLevel) {
  const std::vector<int> all = GetDifficultLevel();
  std::vector<int> available = MathHelper::RemoveAll(all, usedLevel);
  // Too few unused ids restart the cycle. Of 40 ids, two editions take 30; the third finds 10
  // left, clears the used list and begins again with the table's first id, so those 10 are passed
  // over in this round.
  if (static_cast<int>(available.size()) < kEditionLevels) {
    usedLevel.clear();
    available = all;
  }
  engine::Log::Info("canChooseLevel ", available.size());
  // A table shorter than an edition gives what it has, never a search that cannot end.
  if (static_cast<int>(available.size()) < kEditionLevels)
    engine::Log::Error("\"Data_Challenge\" holds ", available.size(), " levels, fewer than the ", kEditionLevels,
                       " of an edition; the edition has ", available.size());
  std::map<int, int>& edition = challengeLevelOrder();
  edition.clear();
  for (int i = 1; i <= kEditionLevels && !available.empty(); ++i) {
    const int id = available.front();
    edition[ChallengeLevelStartID + i] = id;
    usedLevel.push_back(id);
    available.erase(available.begin());
  }
}

void ChallengeLevelActivity::SaveChallengeLevelData(const std::vector<int>& usedLevel) {
  Prefs& prefs = Prefs::Instance();
  // The edition comes from the shared map, not from a parameter, so ChooseChallengeLevel must have
  // filled it before this call.
  prefs.SetString(PrefsKeyDef::CURRENT_CHALLENGE_LEVEL, JsonSerialization<int, int>(challengeLevelOrder()).ToJson());
  prefs.SetString(PrefsKeyDef::USED_CHALLENGE_LEVEL, JsonSerialization<int>(usedLevel).ToJson());
}

void ChallengeLevelActivity::UpdateChallengeLevelData() {
  Prefs& prefs = Prefs::Instance();
  prefs.SetInt(PrefsKeyDef::CHALLENGE_CURRENT_HP, kFullHP);
  prefs.SetString(PrefsKeyDef::CHALLENGEHP_START_TIME, "0");
  // Back to the first order; ChallengeTipDialog::NextChallengeOrder reads this value to pick the
  // level to play.
  prefs.SetInt(PrefsKeyDef::MAX_CHALLENGE_UNLOCKED_LEVEL_ID, ChallengeLevelStartID);
  LockChallengeLevel();
}

void ChallengeLevelActivity::LockChallengeLevel() {
  Prefs& prefs = Prefs::Instance();
  PrefsHelper& levels = PrefsHelper::Instance();
  // Walks the level orders 10000 to 10014, not the map's keys, and covers all 15 even when the
  // edition holds fewer.
  for (int order = ChallengeLevelStartID; order < ChallengeLevelStartID + kEditionLevels; ++order) {
    // The first order stays unlocked by its default.
    if (order != ChallengeLevelStartID) prefs.SetBool(PrefsHelper::NumberedKey(PrefsKeyDef::IS_LEVEL_UNLOCKED_PREFIX, order), false);
    levels.SetLevelStarsNum(order, 0, true);
    prefs.SetInt(PrefsHelper::NumberedKey(PrefsKeyDef::LEVEL_SCORE_PREFIX, order), 0);
    prefs.SetBool(PrefsHelper::NumberedKey(PrefsKeyDef::LEVEL_REWARDGET_PREFIX, order), false);
    prefs.RemoveKey(PrefsHelper::NumberedKey(PrefsKeyDef::LEVEL_MOVES_PREFIX, order));
  }
}

}  // namespace bubble
