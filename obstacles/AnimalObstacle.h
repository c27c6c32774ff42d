#pragma once
// A caged animal on a bubble: it never shields, and a hit that reaches its bubble, the black hole
// swallowing it or its bubble dropping frees the animal (AnimalController::CreateAnimal), once.
// In its cage the animal idles ("Up_Dog", looping) and now and then cries ("Up_Dog_Cry"): after
// 1 or 2 idle loops never, after 3 or 4 on a coin toss, after 5 always.
//
// Ownership: the obstacle's object is a child of its bubble's; the caged skeleton is a child of
// the obstacle's object, held by handle.

#include <nlohmann/json.hpp>

#include "engine/ComponentRegistry.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/SkeletonAnimation.h"
#include "obstacles/BubbleObstacle.h"

namespace bubble {

class AnimalObstacle : public BubbleObstacle {
 public:
  static constexpr const char* kIdle = "Up_Dog";
  static constexpr const char* kCry = "Up_Dog_Cry";
  /// Idle loops after which the cry may come (on a coin toss) and must come.
  static constexpr int kFirstMaybeCry = 3;
  static constexpr int kSureCry = 5;

  /// The template's "skeletonAnimation": the object of the caged skeleton.
  static void Read(AnimalObstacle& o, const nlohmann::json& fields, const engine::TemplateContext& ctx);

  void Start() override;
  void OnDestroy() override;

  bool Shielding(Bubble* source) override;
  bool EarlyTakeHit(Bubble* source) override;
  void OnSwallowed() override;

  /// Frees the animal: it flies to the board's animal panel and counts. Later calls do nothing.
  void Release();
  bool released() const { return released_; }
  /// The caged cycle, at each completed animation of the caged skeleton.
  void OnComplete(engine::TrackEntry& entry);

  engine::Handle<engine::SkeletonAnimation> skeletonAnimation;
  int count = 0;  // completed idle loops since the last cry

 private:
  engine::Routine StartIdle();
  bool released_ = false;
  int completeListener_ = 0;
};

}  // namespace bubble
