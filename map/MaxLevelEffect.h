#pragma once
// The avatar marker of the map: the player's portrait that stands on the node of the highest
// unlocked level. After a won level it walks from the won node to the next one (a walk clip per
// place in the section), a mask keeps taps off the map meanwhile, and 1.1 s later the new node
// takes the highlight, flies its reward icon up once and opens its pre-level dialog (when the
// icon's animation ends, or at once when there is no icon to fly).
//
// One per scene, on the map layer: Instance() reads null before it wakes and after it is
// destroyed. The avatar's root sits at a node's position inside the map's content; its child
// `offset` lifts the figure by the map kind's offset, and the figure below it (`userAnimator`'s
// object) is what the walk clips move. Main thread only.

#include <functional>
#include <string>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"

namespace engine {
class Animator;
class GameObject;
class Image;
}  // namespace engine

namespace bubble {

class MapPartLevel;

class MaxLevelEffect : public engine::Component {
 public:
  using OnClickAction = std::function<void(MapPartLevel* level)>;

  /// SetNewLevel types: stand on the node, walk from it (the level just won), walk to it.
  static constexpr int kStand = 0;
  static constexpr int kWalkTarget = 1;
  static constexpr int kWalkFrom = 2;
  /// Seconds from the start of a walk until the new node takes over.
  static constexpr double kWalkSeconds = 1.1;
  /// Seconds before the first placement (the map lays itself out first), then one frame.
  static constexpr double kFirstPlaceDelay = 0.2;
  /// The state of the animator between walks: no motion.
  static constexpr const char* kIdleState = "Idle";
  /// Walk clips by map kind; the 1-based place of the won node in its section follows.
  static constexpr const char* kWalkPrefix = "Avatar_Guidelines_";
  static constexpr const char* kChallengeWalkPrefix = "Avatar_Guidelines_Challenge_";
  static constexpr const char* kChristmasWalkPrefix = "Avatar_Guidelines_Christmas_";
  static constexpr const char* kPortraitPrefix = "Textures/RankPlayerIcon/Headportrait_";

  // --- set in the scene ---
  engine::Handle<engine::Animator> userAnimator;
  engine::Handle<engine::Image> userIconImage;
  /// Covers the map during a walk.
  engine::Handle<engine::GameObject> mask;
  /// Lifts the figure above the node by the map kind's offset.
  engine::Handle<engine::GameObject> offset;
  engine::Vec2 challengePos{0.f, 50.f};
  engine::Vec2 christmasPos{0.f, 50.f};
  engine::Vec2 normalPos{0.f, 50.f};

  // --- state ---
  engine::Handle<MapPartLevel> currentLevel;  ///< the node under the avatar
  engine::Handle<MapPartLevel> setLevel;      ///< the walk's target
  OnClickAction onClick;
  bool first = true;

  /// The avatar of the running scene, or null.
  static MaxLevelEffect* Instance() { return sInstance.get(); }

  /// Moves the avatar for a node: kStand stands on it (and flies its icon once), kWalkFrom
  /// starts the walk from it, kWalkTarget makes it the walk's target and, kWalkSeconds later,
  /// hands it the highlight and opens it through `onClickLevel` unless its icon flies.
  void SetNewLevel(MapPartLevel* level, int type, OnClickAction onClickLevel);
  /// Shows the profile's portrait.
  void SetUserIcon();
  /// Puts the avatar into the map's content (when it is not there yet) and onto the node soon.
  void SetParent(MapPartLevel* level);
  /// Moves the highlight from the previous node to this one.
  void SetEffect(MapPartLevel* level);
  /// The walk clip's number for a node's order: 1..15 on the challenge map, 1..30 on the
  /// Christmas map, else the node's 1-based place in its section (1..31).
  static int CalculateAnimIndex(int id);
  /// The end of a walk: the target takes the highlight and opens (see SetNewLevel).
  void SetEffectDelay();
  /// Onto the current node, the figure back at rest.
  void SetPos();

  void Awake() override;
  void OnDestroy() override;

 private:
  static inline engine::Handle<MaxLevelEffect> sInstance;
};

}  // namespace bubble
