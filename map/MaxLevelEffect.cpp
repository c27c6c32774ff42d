/*
 * Puts the avatar on a level node and times its walk to the next one. SetNewLevel is the entry:
 * standing and walking off both attach the avatar and light the node, while a walk target is only
 * remembered and starts a timer. When that runs out, SetEffectDelay makes the target the current
 * node and opens its level. currentLevel ties the steps together, since the delayed SetPos reads
 * it only when it runs.
 */
#include "map/MaxLevelEffect.h"

#include <string>

#include "core/common/GameData.h"
#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "map/MapPart.h"
#include "map/MapPartLevel.h"
#include "ui/profile/UserDataController.h"

namespace bubble {
namespace {

// The node sits in its section's "Levels", the section in the map's content.
constexpr int kContentAncestor = 3;
constexpr const char* kPlaceCall = "SetPos";
constexpr const char* kWalkEndCall = "SetEffectDelay";

const char* TypeName(int type) {
  switch (type) {
    case MaxLevelEffect::kStand: return "stand";
    case MaxLevelEffect::kWalkTarget: return "walk target";
    case MaxLevelEffect::kWalkFrom: return "walk from";
    default: return "unknown";
  }
}

}  // namespace

void MaxLevelEffect::Awake() {
  sInstance = this;
  SetUserIcon();
}

void MaxLevelEffect::OnDestroy() {
  if (sInstance.get() == this) sInstance = nullptr;
}

void MaxLevelEffect::SetUserIcon() {
  if (engine::Image* portrait = userIconImage.get())
    portrait->SetSprite(kPortraitPrefix + std::to_string(UserDataController::Instance().userIcon));
}

void MaxLevelEffect::SetNewLevel(MapPartLevel* level, int type, OnClickAction onClickLevel) {
  if (!level) return;
  engine::Log::Info("Avatar: ", TypeName(type), " on level ", level->m_LevelId());
  // Highlight and position stay with the old node until SetEffectDelay; the mask covers the same
  // time.
  if (type == kWalkTarget) {
    setLevel = level;
    onClick = std::move(onClickLevel);
    if (engine::GameObject* cover = mask.get()) cover->SetActive(true);
    // A second call before the walk ends restarts the wait; the level opens once.
    CancelInvoke(kWalkEndCall);
    Invoke(kWalkEndCall, kWalkSeconds, [this] { SetEffectDelay(); });
    return;
  }
  SetParent(level);
  SetEffect(level);
  if (type == kStand) {
    // Ends a walk that has held its last pose since; the figure then rests on this node.
    if (engine::Animator* walker = userAnimator.get(); walker && !walker->IsInState(kIdleState)) walker->Play(kIdleState);
    level->PlayUpAnim(level->m_LevelId(), false);
    return;
  }
  const GameData& hub = GameData::Instance();
  // The challenge walk wins if both event flags are set.
  const char* prefix = hub.challengeLevel ? kChallengeWalkPrefix : hub.christmasLevel ? kChristmasWalkPrefix : kWalkPrefix;
  if (engine::Animator* walker = userAnimator.get())
    walker->Play(prefix + std::to_string(CalculateAnimIndex(level->m_LevelId())));
}

void MaxLevelEffect::SetParent(MapPartLevel* level) {
  // An avatar under a hidden map is inactive in the hierarchy too, so it moves to the content that
  // holds the new node. While it is active only its position changes.
  if (!gameObject()->activeInHierarchy()) {
    engine::GameObject* content = level->gameObject();
    for (int i = 0; i < kContentAncestor && content->parent(); ++i) content = content->parent();
    gameObject()->SetParent(content);
    gameObject()->SetActive(true);
    const GameData& hub = GameData::Instance();
    if (engine::GameObject* lift = offset.get())
      lift->SetLocalPosition(hub.challengeLevel ? challengePos : hub.christmasLevel ? christmasPos : normalPos);
  }
  // SetPos goes to currentLevel, which SetEffect sets right after this call.
  CancelInvoke(kPlaceCall);
  Invoke(kPlaceCall, first ? kFirstPlaceDelay : 0.0, [this] { SetPos(); });
  first = false;
}

void MaxLevelEffect::SetPos() {
  MapPartLevel* level = currentLevel.get();
  if (!level) return;
  gameObject()->SetPosition(level->gameObject()->position());
  // Drawn above every section of the content.
  gameObject()->SetAsLastSibling();
  // Returns the figure to the avatar's origin, so that no shift left by a walk adds to the node's
  // position.
  if (engine::Animator* walker = userAnimator.get()) walker->gameObject()->SetLocalPosition({});
}

void MaxLevelEffect::SetEffect(MapPartLevel* level) {
  if (MapPartLevel* previous = currentLevel.get(); previous && previous != level)
    MapPartLevel::ShowEffect(previous->locationEffect.get(), false);
  currentLevel = level;
  if (level) MapPartLevel::ShowEffect(level->locationEffect.get(), true);
}

// Clip numbers start at 1 and repeat per section: order 30 gives 31, order 31 gives 1. Event
// orders count from their map's start, so the fifth challenge level gives 5.
int MaxLevelEffect::CalculateAnimIndex(int id) {
  if (id >= MapPartLevel::kChristmasStart) return id - (MapPartLevel::kChristmasStart - 1);
  if (id >= MapPartLevel::kChallengeStart) return id - (MapPartLevel::kChallengeStart - 1);
  const int place = (id + 1) % MapPart::MAP_PART_LEVELS_COUNT;
  return place == 0 ? MapPart::MAP_PART_LEVELS_COUNT : place;
}

void MaxLevelEffect::SetEffectDelay() {
  // The flag and mask are cleared before the target is checked, so a destroyed node cannot leave
  // the mask up.
  GameData::Instance().needMoveUser = false;
  if (engine::GameObject* cover = mask.get()) cover->SetActive(false);
  MapPartLevel* target = setLevel.get();
  if (!target) return;
  SetEffect(target);
  // When a reward icon flies up, its end opens the level; otherwise the stored callback does so
  // below.
  const bool played = target->PlayUpAnim(target->m_LevelId(), true);
  if (onClick && !played) {
    // Moved out and cleared before the call, so a walk started inside the callback keeps the one
    // it stores.
    OnClickAction open = std::move(onClick);
    onClick = {};
    open(target);
  }
}

}  // namespace bubble
