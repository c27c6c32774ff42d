/*
 * Ties a map node to one level order and keeps its number, picture, stars, reward icon and the
 * avatar in step with the saved progress. SetLevelId is the way in: it moves the progress
 * listeners to the new order and redraws everything, after which the listeners and the map-show
 * event redraw what changed. A tap stores the level as the current one and opens the in-game
 * dialog. PlayUpAnim can come to the same click by way of the end event of a reward icon's
 * animation.
 */
#include "map/MapPartLevel.h"

#include <algorithm>
#include <string>

#include "core/resources/AnimationEvent.h"
#include "core/resources/AudioManager.h"
#include "core/common/EventDef.h"
#include "core/common/EventDispatcher.h"
#include "core/common/GameData.h"
#include "core/levels/LevelOrders.h"
#include "core/prefs/Prefs.h"
#include "core/prefs/PrefsHelper.h"
#include "core/prefs/PrefsKeyDef.h"
#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/RectTransform.h"
#include "engine/Text.h"
#include "events/boss/BossChallengeActivity.h"
#include "events/golden_egg/GoldenEggActivity.h"
#include "level_flow/GetInGameDialog.h"
#include "map/MapLayer.h"
#include "map/MapPartLevelHelper.h"
#include "map/MaxLevelEffect.h"
#include "services/sdk/WagmoorHelper.h"
#include "services/sdk/ABTestRemoteConfig.h"
#include "ui/layers/LayerDef.h"
#include "ui/layers/LayerManager.h"
#include "ui/layers/SceneUtil.h"

namespace bubble {
namespace {

constexpr const char* kClickSound = "button";
constexpr engine::Vec2 kAnimalPicturePosition{0.f, 10.f};
// The number text's lower and upper offsets on challenge levels, with and without animals.
constexpr float kChallengeAnimalTextBottom = 40.f, kChallengeAnimalTextTop = -30.f;
constexpr float kChallengeTextBottom = 70.f, kChallengeTextTop = 0.f;

std::string Key(const char* prefix, int number) { return PrefsHelper::NumberedKey(prefix, number); }

// On these maps SetLevelId shows a node whatever the world map's level count is.
bool OnEventMap() {
  const GameData& hub = GameData::Instance();
  return hub.challengeLevel || hub.christmasLevel;
}


}  // namespace

// The order of the children under "Stars" matters: SetStars takes the first as the pair and the
// second as the single star. A part that is not found leaves its handle empty, and ShowEffect
// passes over it.
void MapPartLevel::Awake() {
  if (engine::GameObject* stars = gameObject()->Find("Stars"))
    for (int i = 0; i < stars->childCount(); ++i) m_Stars.emplace_back(stars->GetChild(i));
  FindIcon("Treasure", treasure, treasureAnimator);
  FindIcon("MoneyIcon", moneyIcon, moneyAnimator);
  FindIcon("GlodenEgg", goldenEggIcon, goldenEggAnimator);
}

// The icon's first child carries both the animator and the relay. All icons report to the same
// OnIconUpEnd, which need not tell them apart because PlayUpAnim starts at most one clip per call.
void MapPartLevel::FindIcon(const char* name, engine::Handle<engine::GameObject>& icon,
                            engine::Handle<engine::Animator>& animator) {
  engine::GameObject* found = gameObject()->Find(name);
  icon = found;
  if (!found || found->childCount() == 0) return;
  engine::GameObject* figure = found->GetChild(0);
  animator = figure->GetComponent<engine::Animator>();
  if (auto* relay = figure->GetComponent<AnimationEvent>()) relay->OnEventTriggerHandler.Join([this] { OnIconUpEnd(); });
}

void MapPartLevel::Start() {
  EventDispatcher::AddEventListener(EventDef::EVENT_ON_MAP_SHOW, this, &MapPartLevel::OnMapShow);
  SceneUtil::AttachNguiButton(gameObject(), [this](engine::GameObject* go) { OnClick(go); });
}

// The progress listeners are registered per order, so they are taken off under the order the node
// holds now.
void MapPartLevel::OnDestroy() {
  EventDispatcher::RemoveEventListener(EventDef::EVENT_ON_MAP_SHOW, this, &MapPartLevel::OnMapShow);
  if (mListening) RemoveListeners(mLevelId);
}

// The reward status is keyed by the level's number counted from 1, the other two by the order: a
// node of order 30 listens to reward 31. RemoveListeners must mirror these arguments exactly.
void MapPartLevel::AddListeners(int order) {
  PrefsHelper& prefs = PrefsHelper::Instance();
  prefs.AddStarsNumListener(order, this, &MapPartLevel::OnStarsChange);
  prefs.AddUnlockLevelListener(order, this, &MapPartLevel::OnUnlock);
  prefs.AddWagmoorLevelRewardListener(order + 1, this, &MapPartLevel::OnWagmoorLevelRewardChange);
  mListening = true;
}

void MapPartLevel::RemoveListeners(int order) {
  PrefsHelper& prefs = PrefsHelper::Instance();
  prefs.RemoveStarsNumListener(order, this, &MapPartLevel::OnStarsChange);
  prefs.RemoveUnlockLevelListener(order, this, &MapPartLevel::OnUnlock);
  prefs.RemoveWagmoorLevelRewardListener(order + 1, this, &MapPartLevel::OnWagmoorLevelRewardChange);
  mListening = false;
}

void MapPartLevel::SetLevelId(int order) {
  // Must come before mLevelId changes, because the old listeners can be removed only under the old
  // order.
  if (mListening) RemoveListeners(mLevelId);
  mLevelId = order;
  // Named after its level, so a node is found (and tapped in tests) by the level it shows.
  gameObject()->SetName(MapLayer::kLevelNodePrefix + std::to_string(order));
  AddListeners(order);
  refreshLevel(order);
  SetStarsNum(PrefsHelper::Instance().GetLevelStarsNum(order));
  // The last section can reach past the last level: with 100 levels, orders 0 to 99 are shown and
  // a node bound to 100 is hidden.
  gameObject()->SetActive(order < MapLayer::LevelCount() || OnEventMap());
}

void MapPartLevel::SetStarsNum(int stars) {
  mStarsNum = stars;
  SetStars(stars);
}

void MapPartLevel::refreshLevel(int id, bool fromMapShow) {
  // The shown number starts again at kChallengeStart: order 0 and order kChallengeStart both read
  // 1, and kChallengeStart + 4 reads 5.
  if (engine::Text* number = m_LevelIdText.get()) number->SetText(std::to_string(id % kChallengeStart + 1));
  SetLevelSprite();
  if (id < kChallengeStart) RefreshRewardIcon(id);
  RefreshAvatar(id, fromMapShow);
}

// Money and treasure exclude each other, and each branch switches the other's icon off because the
// node may have shown it for an earlier level. The golden egg is considered only where there is no
// money reward, and can then be on together with the treasure.
void MapPartLevel::RefreshRewardIcon(int id) {
  Prefs& prefs = Prefs::Instance();
  bool golden = false;
  if (WagmoorHelper::DidThisLevelWagmoorLevelRewardValid(id)) {
    ShowEffect(moneyIcon.get(), !prefs.GetBool(Key(PrefsKeyDef::WAGMOOR_REWARD_GET_STATUS_PRE, id + 1)) && CanShowIcon(id));
    ShowEffect(treasure.get(), false);
  } else {
    const auto& gold = GameData::Instance().levelGold;
    // The gold table counts levels from 1 while the flag for a taken reward uses the order: order
    // 9 looks up gold entry 10 and flag 9.
    const auto coins = gold.find(id + 1);
    const bool hasCoins = coins != gold.end() && coins->second > 0;
    ShowEffect(treasure.get(), id < MapLayer::LevelCount() && hasCoins &&
                                   !prefs.GetBool(Key(PrefsKeyDef::LEVEL_REWARDGET_PREFIX, id)) && CanShowIcon(id));
    ShowEffect(moneyIcon.get(), false);
    golden = id == kGoldenEggHintOrder && !GoldenEggActivity::Instance().HasUnlocked() && ABTestRemoteConfig::UseNewLayout() &&
             WagmoorHelper::CanShowWagmoor() && ABTestRemoteConfig::DidWagmoorLevelRewardValid() &&
             CanShowIcon(kGoldenEggHintOrder);
  }
  ShowEffect(goldenEggIcon.get(), golden);
}

// Called for every node that is redrawn; only the node whose order matches the highest unlocked
// one, or the one before it during a walk, takes the avatar.
void MapPartLevel::RefreshAvatar(int id, bool fromMapShow) {
  MaxLevelEffect* avatar = MaxLevelEffect::Instance();
  GameData& hub = GameData::Instance();
  int m = PrefsHelper::Instance().GetMaxUnlockedLevelId();
  const bool finished = (hub.challengeLevel && m > kChallengeLast) || (hub.christmasLevel && m > kChristmasLast) ||
                        (m < kChallengeStart && m >= MapLayer::LevelCount());
  // Past the last level the highest unlocked order has no node. With 100 levels and m = 100, the
  // walk is cancelled and m becomes 99, so the avatar stands on the last real node.
  if (finished) {
    hub.needMoveUser = false;
    --m;
  }
  if (!hub.needMoveUser) {
    if (id == m) {
      if (avatar) avatar->SetNewLevel(this, MaxLevelEffect::kStand, {});
      // Every level is done: the avatar stands on the last one without the highlight.
      if (finished) ShowEffect(locationEffect.get(), false);
    } else {
      ShowEffect(locationEffect.get(), false);
    }
    return;
  }
  // The walk to a won level waits for the map's pop-ups, which end in "event_on_map_show"; a
  // node bound before that (a section moved as the view was placed) leaves it to the event, one
  // bound after it (its section was placed only then) starts it.
  const MapLayer* map = gameObject()->GetComponentInParent<MapLayer>();
  if (!avatar || !(fromMapShow || (map && map->MapShowPosted()))) return;
  // With 12 as the highest unlocked order, node 12 is the goal and node 11 the start. The goal's
  // callback opens the level through OnClick, with the same checks as a tap.
  if (id == m)
    avatar->SetNewLevel(this, MaxLevelEffect::kWalkTarget, [](MapPartLevel* node) { node->OnClick(node->gameObject()); });
  else if (id == m - 1)
    avatar->SetNewLevel(this, MaxLevelEffect::kWalkFrom, {});
}

// One star shows the single star alone, two show the pair, three show the single star with its
// side children 1 and 2. The pair needs the test for n > 0 because zero is even too.
void MapPartLevel::SetStars(int starsNum) {
  const int n = std::clamp(starsNum, 0, 3);
  engine::GameObject* pair = m_Stars.size() > 0 ? m_Stars[0].get() : nullptr;
  engine::GameObject* single = m_Stars.size() > 1 ? m_Stars[1].get() : nullptr;
  ShowEffect(pair, n > 0 && n % 2 == 0);
  ShowEffect(single, n % 2 == 1);
  if (single && n % 2 == 1)
    for (int side = 1; side <= 2 && side < single->childCount(); ++side) single->GetChild(side)->SetActive(n == 3);
}

void MapPartLevel::SetLevelSprite() {
  MapPartLevelHelper* helper = MapPartLevelHelper::Instance();
  engine::Image* picture = m_Bg.get();
  if (!helper || !picture || mLevelId < 0) return;
  PrefsHelper& progress = PrefsHelper::Instance();
  const bool challenge = LevelOrders::IsChallengeOrder(mLevelId);
  const bool animal = progress.IsAnimalLevel(mLevelId);
  // The special picture wins over the animal one on challenge maps: it goes to each order whose
  // number counted from 1 is a multiple of kSpecialChallengeEvery.
  const MapPartLevelSprite& pair = challenge ? ((mLevelId + 1) % kSpecialChallengeEvery == 0 ? helper->challengeSpecial
                                                : animal                                     ? helper->animal
                                                                                             : helper->challenge)
                                   : animal  ? helper->animal
                                             : helper->forest;
  picture->SetSprite(progress.isLevelUnlocked(mLevelId) ? pair.unlocked : pair.locked);
  // Takes its size from the sprite just set, so it has to follow SetSprite.
  picture->SetNativeSize();
  if (!challenge) {
    // The zero position for plain levels is needed as well: a node rebound from an animal level
    // would otherwise keep that level's shift.
    if (auto* rt = picture->rectTransform()) rt->SetAnchoredPosition(animal ? kAnimalPicturePosition : engine::Vec2{});
  } else if (engine::Text* number = m_LevelIdText.get()) {
    if (auto* rt = number->rectTransform()) {
      // Only the vertical offsets change; the horizontal ones stay as the template has them.
      rt->SetOffsetMin({rt->offsetMin().x, animal ? kChallengeAnimalTextBottom : kChallengeTextBottom});
      rt->SetOffsetMax({rt->offsetMax().x, animal ? kChallengeAnimalTextTop : kChallengeTextTop});
    }
  }
}

// The flag counts as true until PlayUpAnim stores false, so a level's icon is offered until its
// animation has been started once.
bool MapPartLevel::CanShowIcon(int levelId) {
  return Prefs::Instance().GetBool(Key(PrefsKeyDef::FIRST_MAX_LEVEL_FLAG_PREFIX, levelId), true);
}

// Returns true only when a clip was started. With playNext the level then opens when the clip
// reports its end, through OnIconUpEnd.
bool MapPartLevel::PlayUpAnim(int levelId, bool playNext) {
  needPlayNextLevel = playNext;
  if (levelId >= kChallengeStart || !CanShowIcon(levelId)) return false;
  const auto shown = [](const engine::Handle<engine::GameObject>& icon) { return icon && icon->activeSelf(); };
  engine::Animator* animator = nullptr;
  const char* clip = kTreasureUpAnimation;
  // The treasure goes first if several icons are on. The golden egg keeps the treasure's clip name
  // and differs only in its animator.
  if (shown(treasure)) {
    animator = treasureAnimator.get();
  } else if (shown(moneyIcon)) {
    animator = moneyAnimator.get();
    clip = kMoneyUpAnimation;
  } else if (shown(goldenEggIcon)) {
    animator = goldenEggAnimator.get();
  }
  // An icon without its animator would never report the end that opens the level.
  if (!animator) return false;
  animator->Play(clip);
  // Stored only once a clip has started. From here on a refresh hides the icon, and a second call
  // for this level returns false.
  Prefs::Instance().SetBool(Key(PrefsKeyDef::FIRST_MAX_LEVEL_FLAG_PREFIX, levelId), false);
  return true;
}

void MapPartLevel::ShowEffect(engine::GameObject* part, bool state) {
  if (part) part->SetActive(state);
}

void MapPartLevel::OnClick(engine::GameObject*) {
  // Locked levels ignore the tap; the highest unlocked order itself is still allowed.
  if (mLevelId < 0 || mLevelId > PrefsHelper::Instance().GetMaxUnlockedLevelId()) return;
  LayerManager* stack = LayerManager::Instance();
  const LayerMain* layer = gameObject()->GetComponentInParent<LayerMain>();
  // Without a layer stack nothing opens. A node outside any LayerMain skips the CanClick test.
  if (!stack || (layer && !stack->CanClick(layer))) return;
  if (AudioManager* audio = AudioManager::Instance()) audio->PlaySound(kClickSound);
  PrefsHelper::Instance().SetCurrentLevelId(mLevelId);
  // Cleared so that a level chosen on the map is not taken for a boss level.
  BossChallengeActivity::Instance().SetIsBossLevel(false);
  GetInGameDialog::Show();
}

// The key is compared with the node's present level, so news about another order changes nothing
// here.
void MapPartLevel::OnStarsChange(const std::string& key) {
  if (key == Key(PrefsKeyDef::LEVEL_STARS_PREFIX, mLevelId)) SetStarsNum(PrefsHelper::Instance().GetLevelStarsNum(mLevelId));
}

void MapPartLevel::OnUnlock(const std::string& key) {
  // Under the new layout an unlock does not redraw the node at once; the picture changes with the
  // next refresh, such as the one on map show.
  if (key == Key(PrefsKeyDef::IS_LEVEL_UNLOCKED_PREFIX, mLevelId) && !ABTestRemoteConfig::UseNewLayout())
    refreshLevel(mLevelId);
}

void MapPartLevel::OnWagmoorLevelRewardChange(const std::string& key) {
  if (key == Key(PrefsKeyDef::WAGMOOR_REWARD_GET_STATUS_PRE, mLevelId + 1)) refreshLevel(mLevelId);
}

void MapPartLevel::OnMapShow() {
  // Passing true is what lets RefreshAvatar start the walk.
  if (mLevelId >= 0) refreshLevel(mLevelId, true);
}

void MapPartLevel::OnIconUpEnd() {
  if (!needPlayNextLevel) return;
  // Cleared before the click, so a further end event does not open the level again.
  needPlayNextLevel = false;
  OnClick(gameObject());
}

}  // namespace bubble
