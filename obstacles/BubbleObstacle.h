#pragma once
// The base of every obstacle: a component on a child object of its bubble that may shield the
// bubble from a hit and react to hits before (early) and after (late) the bubble's own blast.
// Kind classes ("ChainObstacle"...) derive from it and register under their class name, which
// also names their object template ("Bubbles/" + class name).
//
// Ownership: the obstacle's object is a child of its bubble's object and dies with it; `bubble`
// is a handle and reads null once the bubble is gone.
//
// interim: only the base behaviour lives here; the seventeen kind classes, their templates and
// their field readers come with the obstacle subsystem, each answering its slots below.

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/Component.h"
#include "engine/ComponentRegistry.h"
#include "engine/Object.h"

namespace bubble {

class Bubble;

class BubbleObstacle : public engine::Component {
 public:
  enum class RenderMode { Replace = 0, Overdraw = 1 };

  /// Registers a kind class under its name, for bubbles and object templates alike. Repeated
  /// registrations of a name keep the first.
  template <class T>
  static void RegisterClass(const std::string& className);
  /// Whether a kind class of that name exists.
  static bool IsClassRegistered(std::string_view className);

  // The virtual operations, in their slot order.
  /// Whether this obstacle protects its bubble from a hit by `source`; the base shields against
  /// plain hits (a source without a super power).
  virtual bool Shielding(Bubble* source);
  /// Reaction to a hit that got through the shields; true removes the obstacle from the list.
  virtual bool EarlyTakeHit(Bubble* source);
  /// Reaction after every hit, shielded or not; true removes the obstacle from the list.
  virtual bool LateTakeHit(Bubble* source);
  /// Destroys the obstacle's own object (end of frame).
  virtual void SelfDestroy();
  /// The obstacle's starting parameter; the base ignores it.
  virtual void InitParam(int param);
  /// SelfDestroy after that many seconds.
  virtual void SelfDestroyDelay(float seconds);
  /// Removes the bubble: a blast on the board, its cell cleared, its object destroyed.
  virtual void DestroyBubble();
  /// Blast and cell at once, the bubble's object after that many seconds.
  virtual void DestroyBubbleDelay(float seconds);
  /// Destroys the bubble's object.
  virtual void DestroyBubbleObj();

  // The slots of the moments the board reports; a kind overrides the ones it answers, so the
  // board names no kind. The base answers each as an obstacle without that role would.
  /// Takes the kind's starting values from its bubble when the bubble is built: a chain its lock
  /// count, an eye its state, a counter its number (InitParam with the cell record's value), an
  /// ice ring 1, a cloud joins GameView::AddCloudObstacle, a fire gives its bubble the fire
  /// power. The base takes none.
  virtual void InitFromBubble(Bubble& owner);
  /// A hit reached the boss this obstacle belongs to (a shot, a power, a pinwheel blade); the
  /// boss answers it. The board raises the boss-hit flag whatever the answer.
  virtual void OnBossHit(Bubble* source);
  /// A power's target finder starts a new count: the obstacle forgets that it was counted (the
  /// boss counts once per shot).
  virtual void ClearHitMark();
  /// A flying shot of a matching colour entered this obstacle's watch area (the sentry takes the
  /// shot and shoots it down); the board has slowed the shot.
  virtual void CheckedTarget(Bubble* shot);
  /// The obstacle's bubble ended a move in its cell (a fire shows its arrival).
  virtual void OnMoveEnd();
  /// Whether the obstacle keeps its bubble out of the colour match (slime).
  virtual bool BlocksColorMatch() const;
  /// A black hole swallows the obstacle's bubble (a cage releases its animal).
  virtual void OnSwallowed();

  /// Kinds that may share a bubble with others.
  bool combinable() const { return priority > 0; }
  /// Kinds onto which an ice ring may jump.
  bool iceSpreadable() const { return priority > 0 && priority != kNoIcePriority; }
  /// Whether the obstacle lets its bubble be recoloured.
  bool colorChangeable() const {
    return priority <= 0 ? (priority == kEyePriority || priority == kWingsPriority) : priority != kNoRecolourPriority;
  }

  engine::Handle<Bubble> bubble;
  int priority = 0;
  RenderMode renderMode = RenderMode::Overdraw;

  static constexpr int kEyePriority = -1;
  static constexpr int kWingsPriority = -3;
  static constexpr int kNoIcePriority = 4;
  static constexpr int kNoRecolourPriority = 5;

 private:
  static void AddClass(const std::string& className);
};

/// Reads the base fields of an obstacle template: "priority" and "renderMode" (0 or 1).
void ReadObstacleFields(BubbleObstacle& obstacle, const nlohmann::json& fields);

template <class T>
void BubbleObstacle::RegisterClass(const std::string& className) {
  if (IsClassRegistered(className)) return;
  AddClass(className);
  engine::ComponentRegistry::Shared().Register<T>(
      className, [](T& o, const nlohmann::json& f, const engine::TemplateContext&) { ReadObstacleFields(o, f); });
}

}  // namespace bubble
