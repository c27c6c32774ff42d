#pragma once
// One row of the skill-bubble upgrade screen (SkillBubbleDialog): the skill's name, picture and
// description, its level now and the next one, and its buy button with the price (and the full
// price beside it while the upgrade discount runs), or the "locked" or "max" caption when there
// is nothing to buy.
//
// A component on the row's object in the dialog's template; the dialog owns the rows and fills
// them (InitParam) each time it shows and after each upgrade. Main thread only.

#include <array>
#include <memory>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "launcher/SkillParticles.h"

namespace engine {
class GameObject;
class Image;
class Sprite;
class Text;
}  // namespace engine

namespace bubble {

class SkillBubbleParam : public engine::Component {
 public:
  /// The two pictures of the buy button: [0] nothing to buy, [1] an upgrade.
  using ButtonSprites = std::array<std::shared_ptr<engine::Sprite>, 2>;
  /// The particle effects keep their offset above this base relative to the dialog's order.
  static constexpr int kParticleBaseOrder = 100;

  // --- set in the template ---
  engine::Handle<engine::Text> level1;
  engine::Handle<engine::Text> level2;
  engine::Handle<engine::GameObject> arrow;
  /// The buy button, with the children "Price", "OffPrice" and "Unlock".
  engine::Handle<engine::GameObject> buyBtn;
  /// The description; its first child text holds what the upgrade brings.
  engine::Handle<engine::Text> description;
  engine::Handle<engine::Text> unlockDescription;
  engine::Handle<engine::Text> itemName;
  /// The group that lays out `level1`, `arrow` and `level2` in a row.
  engine::Handle<engine::GameObject> levelGroup;
  /// The skill's picture with its particle effects.
  engine::Handle<engine::GameObject> bubbleImage;

  // --- looked up under `buyBtn` on first use ---
  engine::Handle<engine::GameObject> priceObj;
  engine::Handle<engine::GameObject> offPriceObj;
  engine::Handle<engine::Text> unlockBtn;
  engine::Handle<engine::Text> price;
  engine::Handle<engine::Text> offPrice;

  /// Collects the picture's particle effects.
  void Awake() override;

  /// Fills the row of skill `type` at `grade` (0 locked, 1 or 2 upgradable, 3 the maximum).
  void InitParam(int grade, const ButtonSprites& sprites, int type);
  /// The description of `type` and, in its first child, what the upgrade brings.
  void ShowDescription(int type);
  /// The picture's effects at their template order + (`sortingOrder` - kParticleBaseOrder).
  void ChangeParticlesOrder(int sortingOrder);
  /// Hides the picture and shows it again `delayTime` seconds from now.
  void ShowBubbleImageDelay(float delayTime);
  void ShowBubbleImage();
  /// At the end of this frame, lays out the level group again (its children may have moved).
  engine::Routine UpdateLayout();

 private:
  void FindButtonParts();
  void ShowLevels(int grade);
  void ShowPrice(int grade, int type);

  SkillParticles particlesRender_;
};

}  // namespace bubble
