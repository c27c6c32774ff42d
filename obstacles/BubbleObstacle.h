#pragma once
// The base of every obstacle: a component on a child object of its bubble that may shield the
// bubble from a hit and react to hits before (early) and after (late) the bubble's own blast.
// Each kind is one small class over this base ("ChainObstacle"...), registered under its class
// name in obstacles/ObstacleComponents.cpp; the name also names its object template
// ("Bubbles/" + class name), whose fields carry the kind's priority code and render mode.
//
// The board and the bubble reach a kind only through the virtual slots below: the nine of the
// hit protocol in their slot order, then the few questions the board asks of a kind.
//
// Ownership: the obstacle's object is a child of its bubble's object and dies with it; `bubble`
// is a handle and reads null once the bubble is gone. Leaving the bubble's list (a true answer
// from EarlyTakeHit or LateTakeHit) and the end of the obstacle's object are separate: several
// kinds leave the list at once and vanish a moment later.

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/Component.h"
#include "engine/ComponentRegistry.h"
#include "engine/Object.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace bubble {

class Bubble;
class GameView;

class BubbleObstacle : public engine::Component {
 public:
  enum class RenderMode { Replace = 0, Overdraw = 1 };

  /// Reads a kind's own template fields (the parts of its picture and effects).
  template <class T>
  using FieldReader = std::function<void(T&, const nlohmann::json&, const engine::TemplateContext&)>;

  /// Registers a kind class under its name, for bubbles and object templates alike; the base
  /// fields are read first, then the kind's own. Repeated registrations of a name keep the first.
  template <class T>
  static void RegisterClass(const std::string& className, FieldReader<T> readFields = {});
  /// Whether a kind class of that name exists.
  static bool IsClassRegistered(std::string_view className);

  // --- the hit protocol, in slot order ---
  /// Whether this obstacle protects its bubble from a hit by `source`; the base shields against
  /// plain hits (a source without a super power, or none).
  virtual bool Shielding(Bubble* source);
  /// Reaction to a hit that got through every shield; true removes the obstacle from the list.
  virtual bool EarlyTakeHit(Bubble* source);
  /// Reaction after every hit, shielded or not; true removes the obstacle from the list.
  virtual bool LateTakeHit(Bubble* source);
  /// Ends the obstacle's own object (the base at the end of the frame).
  virtual void SelfDestroy();
  /// The obstacle's starting parameter from the bubble's model; the base ignores it.
  virtual void InitParam(int param);
  /// SelfDestroy after that many seconds.
  virtual void SelfDestroyDelay(float seconds);
  /// Removes the bubble: a blast on the board, its cell cleared, its object destroyed.
  virtual void DestroyBubble();
  /// The blast and the cell at once, the bubble's object after that many seconds.
  virtual void DestroyBubbleDelay(float seconds);
  /// Destroys the bubble's object.
  virtual void DestroyBubbleObj();

  // --- what the board asks of a kind ---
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
  /// Whether the obstacle, on every bubble matched right next to a landing shot, holds the whole
  /// match back (slime does).
  virtual bool BlocksColorMatch() const;
  /// A black hole swallows the obstacle's bubble (a cage releases its animal).
  virtual void OnSwallowed();
  /// Whether colour matching may take the bubble and pass through it (a closed eye may not).
  virtual bool LetsMatchThrough() const { return true; }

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

  // The priority codes the board relies on (the kinds' templates carry them).
  static constexpr int kEyePriority = -1;
  static constexpr int kBombSlimePriority = -2;
  static constexpr int kWingsPriority = -3;
  static constexpr int kCloudPriority = -4;
  static constexpr int kFirePriority = -5;
  static constexpr int kOwnColliderPriority = -6;
  static constexpr int kDyeingPriority = -8;
  static constexpr int kAnimalPriority = 7;
  static constexpr int kNoIcePriority = 4;
  static constexpr int kNoRecolourPriority = 5;

  /// The board of the obstacle's bubble; null without a bubble or off a board.
  GameView* gameView() const;

  /// An object of the template named by the string field `key`; null when the field is absent.
  static engine::GameObject* TemplateObject(const nlohmann::json& fields, const char* key,
                                            const engine::TemplateContext& ctx);
  /// Shows or hides an object that may be gone or missing.
  static void SetShown(const engine::Handle<engine::GameObject>& object, bool shown);

 private:
  static void AddClass(const std::string& className);
};

/// Reads the base fields of an obstacle template: "priority" and "renderMode" (0 or 1).
void ReadObstacleFields(BubbleObstacle& obstacle, const nlohmann::json& fields);

template <class T>
void BubbleObstacle::RegisterClass(const std::string& className, FieldReader<T> readFields) {
  if (IsClassRegistered(className)) return;
  AddClass(className);
  engine::ComponentRegistry::Shared().Register<T>(
      className, [readFields](T& o, const nlohmann::json& f, const engine::TemplateContext& ctx) {
        ReadObstacleFields(o, f);
        if (readFields) readFields(o, f, ctx);
      });
}

}  // namespace bubble
