/*
 * Teaches the shared component registry to build the launcher's components from template JSON.
 * Register adds each type under the name given to the registry, most of them with a reader that
 * fills the component's fields. The readers share a few helpers that turn a JSON string into an
 * object, a component on that object or a sprite, and give null when the key is missing or not a
 * string. The launcher's button clicks are connected while its own fields are being read.
 */
#include "launcher/LauncherComponents.h"

#include <string>

#include <nlohmann/json.hpp>

#include "engine/Animator.h"
#include "engine/Button.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "engine/Sprite.h"
#include "engine/SpriteRenderer.h"
#include "engine/Text.h"
#include "launcher/BuyNormalBubbleTip.h"
#include "launcher/Emitter.h"
#include "launcher/EmitterAnimationEvent.h"
#include "launcher/EmitterType.h"
#include "launcher/FingerMove.h"
#include "launcher/TipLinePoint.h"
#include "ui/UiComponents.h"
#include "ui/widgets/GuideMask.h"

namespace bubble {
namespace {

using engine::ComponentRegistry;
using engine::TemplateContext;
using Json = nlohmann::json;

// Null stands for a missing key or a value that is not a string, so an optional part can simply be
// left out of the template.
engine::GameObject* Object(const Json& f, const char* key, const TemplateContext& ctx) {
  auto it = f.find(key);
  if (it == f.end() || !it->is_string()) return nullptr;
  return ctx.Find(it->get<std::string>());
}

// Null means either that no object was found or that the object has no T; the caller cannot tell
// which.
template <class T>
T* Ref(const Json& f, const char* key, const TemplateContext& ctx) {
  engine::GameObject* o = Object(f, key, ctx);
  return o ? o->GetComponent<T>() : nullptr;
}

// An empty string counts as no picture and never reaches Sprite::Load, so a look without a role
// skill can leave its icon blank.
std::shared_ptr<engine::Sprite> SpriteOf(const Json& f, const char* key) {
  auto it = f.find(key);
  if (it == f.end() || !it->is_string() || it->get<std::string>().empty()) return nullptr;
  return engine::Sprite::Load(it->get<std::string>());
}

// A launcher control: the button's click calls the launcher's handler.
void BindClick(Emitter& e, const Json& f, const char* key, const TemplateContext& ctx, void (Emitter::*handler)()) {
  // A control missing from the template is skipped, and its handler stays unconnected.
  engine::Button* button = Ref<engine::Button>(f, key, ctx);
  if (!button) return;
  // The listener holds a handle instead of the raw reference because the button keeps the listener
  // and may outlast the launcher. The handle is checked at each click, so a click after the
  // launcher is gone does nothing.
  engine::Handle<Emitter> self(&e);
  button->onClick().AddListener([self, handler] {
    if (Emitter* launcher = self.get()) (launcher->*handler)();
  });
}

// Two kinds of field behave differently when their key is absent. Those read with f.value keep the
// value the component already has, while those read through Object or Ref are set to null. A key
// that is present with a type that cannot be converted makes f.value throw.
void ReadEmitter(Emitter& e, const Json& f, const TemplateContext& ctx) {
  e.gap = f.value("gap", e.gap);
  e.angle = f.value("angle", e.angle);
  e.tipLine = Object(f, "tipLine", ctx);
  e.guideLine = Object(f, "guideLine", ctx);
  e.bombRange = Ref<engine::SpriteRenderer>(f, "bombRange", ctx);
  // Stops at the shorter of the slots and the JSON list, and an entry that is not a string leaves
  // its slot as it was. Positions are kept: a list of a name, null and a name fills slots 0 and 2.
  if (auto it = f.find("rangeSprites"); it != f.end() && it->is_array())
    for (std::size_t i = 0; i < e.rangeSprites.size() && i < it->size(); ++i)
      if ((*it)[i].is_string()) e.rangeSprites[i] = engine::Sprite::Load((*it)[i].get<std::string>());
  // Same slot rule as the range sprites. An unknown object name also leaves its slot alone, but an
  // object without a Button sets the slot to null.
  if (auto it = f.find("swapBtns"); it != f.end() && it->is_array())
    for (std::size_t i = 0; i < e.swapBtns.size() && i < it->size(); ++i)
      if ((*it)[i].is_string())
        if (engine::GameObject* o = ctx.Find((*it)[i].get<std::string>())) e.swapBtns[i] = o->GetComponent<engine::Button>();
  e.skillIcon = Ref<engine::Image>(f, "skillIcon", ctx);
  // For these five keys only the click is connected; the button itself is not put into a field
  // here.
  BindClick(e, f, "bombBtn", ctx, &Emitter::OnClickBomb);
  BindClick(e, f, "beamBtn", ctx, &Emitter::OnClickBeam);
  BindClick(e, f, "pinwheelBtn", ctx, &Emitter::OnClickPinwheel);
  BindClick(e, f, "brushBtn", ctx, &Emitter::OnClickBrush);
  BindClick(e, f, "roleSkillBtn", ctx, &Emitter::OnRoleSkillClick);

  e.bombCountText = Ref<engine::Text>(f, "bombCountText", ctx);
  e.beamCountText = Ref<engine::Text>(f, "beamCountText", ctx);
  e.pinwheelCountText = Ref<engine::Text>(f, "pinwheelCountText", ctx);
  e.brushCountText = Ref<engine::Text>(f, "brushCountText", ctx);
  e.bombPlus = Object(f, "bombPlus", ctx);
  e.beamPlus = Object(f, "beamPlus", ctx);
  e.pinwheelPlus = Object(f, "pinwheelPlus", ctx);
  e.brushPlus = Object(f, "brushPlus", ctx);
  e.bombFullEffect = Object(f, "bombFullEffect", ctx);
  e.beamFullEffect = Object(f, "beamFullEffect", ctx);
  e.bombGuideObj = Object(f, "bombGuideObj", ctx);
  e.beamGuideObj = Object(f, "beamGuideObj", ctx);
  e.bombGuideText = Ref<engine::Text>(f, "bombGuideText", ctx);
  e.beamGuideText = Ref<engine::Text>(f, "beamGuideText", ctx);
  e.energyBombImg = Ref<engine::RectTransform>(f, "energyBombImg", ctx);
  e.energyBeamImg = Ref<engine::RectTransform>(f, "energyBeamImg", ctx);
  e.roleSkillAnim = Ref<engine::Animator>(f, "roleSkillAnim", ctx);
  e.roleSkillProgress = Ref<engine::Image>(f, "roleSkillProgress", ctx);

  e.bombMoveAnim = Object(f, "bombMoveAnim", ctx);
  e.beamMoveAnim = Object(f, "beamMoveAnim", ctx);
  e.pinwheelMoveAnim = Object(f, "pinwheelMoveAnim", ctx);
  e.pierceMoveAnim = Object(f, "pierceMoveAnim", ctx);
  e.kiteMoveAnim = Object(f, "kiteMoveAnim", ctx);
  e.chargeAnimMove = Object(f, "chargeAnimMove", ctx);
  e.guideFinger = Object(f, "guideFinger", ctx);
  e.switchGuideObj = Object(f, "switchGuideObj", ctx);
  e.obstacleGuideObjContainer = Object(f, "obstacleGuideObjContainer", ctx);
  e.switchGuideText = Ref<engine::Text>(f, "switchGuideText", ctx);
  e.chargeSkillDesc = Ref<engine::Text>(f, "chargeSkillDesc", ctx);
  e.uniqueSkillDesc = Ref<engine::Text>(f, "uniqueSkillDesc", ctx);
  e.chargeSkillGuideMask = Ref<GuideMask>(f, "chargeSkillGuideMask", ctx);
  e.uniqueSkillGuideMask = Ref<GuideMask>(f, "uniqueSkillGuideMask", ctx);
  // These four settings fall back to the component's own defaults, unlike the references above.
  e.brushFullScreenEffectPrefab = f.value("brushFullScreenEffectPrefab", e.brushFullScreenEffectPrefab);
  e.animTime = f.value("animTime", e.animTime);
  e.animDelayTime = f.value("animDelayTime", e.animDelayTime);
  e.skillAnimDelayTime = f.value("skillAnimDelayTime", e.skillAnimDelayTime);
}

// The first registration under a name wins and later ones are ignored, so repeating Register does
// not replace a launcher reader.
template <class T, class Reader>
void Add(const std::string& name, Reader reader) {
  if (ComponentRegistry::Shared().Has(name)) return;
  ComponentRegistry::Shared().Register<T>(name, reader);
}

}  // namespace

// Has to run before a template that names these components is built, since the registry knows them
// only from here on.
void LauncherComponents::Register() {
  // The launcher's panel carries language labels.
  UiComponents::RegisterUiComponents();
  Add<Emitter>("Emitter", ReadEmitter);
  // Any part the look does not name becomes null, such as the small part or the mini part with its
  // basket.
  Add<EmitterType>("EmitterType", [](EmitterType& t, const Json& f, const TemplateContext& ctx) {
    t.big = Object(f, "big", ctx);
    t.small = Object(f, "small", ctx);
    t.mini = Object(f, "mini", ctx);
    t.basket = Object(f, "basket", ctx);
    t.icon = SpriteOf(f, "icon");
  });
  Add<TipLinePoint>("TipLinePoint", [](TipLinePoint& dot, const Json& f, const TemplateContext& ctx) {
    dot.circle = Ref<engine::SpriteRenderer>(f, "circle", ctx);
    dot.point = Ref<engine::SpriteRenderer>(f, "point", ctx);
  });
  Add<FingerMove>("FingerMove", [](FingerMove& finger, const Json& f, const TemplateContext&) {
    finger.moveTime = f.value("moveTime", finger.moveTime);
    // Taken only as a list of exactly two numbers: [0.5, 1] sets x to 0.5 and y to 1, while [0.5]
    // or a list holding a string keeps the default speed.
    if (auto it = f.find("speed"); it != f.end() && it->is_array() && it->size() == 2 && (*it)[0].is_number() &&
                                   (*it)[1].is_number())
      finger.speed = {(*it)[0].get<float>(), (*it)[1].get<float>()};
  });
  Add<BuyNormalBubbleTip>("BuyNormalBubbleTip", [](BuyNormalBubbleTip& tip, const Json& f, const TemplateContext& ctx) {
    tip.buyBtn = Ref<engine::Button>(f, "buyBtn", ctx);
  });
  // This component has no fields to read, so it is registered without a reader. Add always passes
  // one, which is why the check for an earlier registration is repeated here.
  if (!ComponentRegistry::Shared().Has("EmitterAnimationEvent"))
    ComponentRegistry::Shared().Register<EmitterAnimationEvent>("EmitterAnimationEvent");
}

}  // namespace bubble
