/*
 * Makes the board's component types creatable by name from object templates and fills their fields
 * from the template's JSON. Register first names the two physics layers, then adds the board's
 * components, then hands over to the launcher's and the obstacles' own registration. Add pairs a
 * name with a reader that runs over a component's JSON fields, and AddPlain serves components
 * without fields. The readers pass the component's present value as the fallback, so a template
 * needs to list only what differs from the class defaults. Object fields hold template paths,
 * which ReadObject resolves through the TemplateContext.
 */
#include "board/BoardComponents.h"

#include <string>

#include <nlohmann/json.hpp>

#include "board/BoardMovement.h"
#include "board/Bubble.h"
#include "board/BubbleDropMove.h"
#include "board/BubbleMovement.h"
#include "board/CameraAdjust.h"
#include "board/ColorBubble.h"
#include "board/ColorBubbleHelper.h"
#include "board/DestroyDelay.h"
#include "board/DestroyOnParticleFinish.h"
#include "board/DestroyOnTrailFinish.h"
#include "board/DropEffector.h"
#include "board/Factory.h"
#include "board/GameScoreManager.h"
#include "board/GameView.h"
#include "board/MoveAndRotate.h"
#include "board/PinwheelEffectMove.h"
#include "board/RippleEffector.h"
#include "engine/Animator.h"
#include "engine/AnimatorController.h"
#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/CircleCollider2D.h"
#include "engine/ComponentRegistry.h"
#include "engine/EdgeCollider2D.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/LayerNames.h"
#include "engine/Log.h"
#include "engine/RectTransform.h"
#include "engine/SortingGroup.h"
#include "engine/Sprite.h"
#include "engine/SpriteRenderer.h"
#include "engine/Text.h"
#include "launcher/LauncherComponents.h"
#include "obstacles/ObstacleComponents.h"

namespace bubble {
namespace {

using engine::ComponentRegistry;
using engine::TemplateContext;
using Json = nlohmann::json;

// Gives null for a missing key and for a value that is not a string, so a caller can treat both as
// "not set" and keep what the component already has.
engine::GameObject* ReadObject(const Json& f, const char* key, const TemplateContext& ctx) {
  auto it = f.find(key);
  if (it == f.end() || !it->is_string()) return nullptr;
  return ctx.Find(it->get<std::string>());
}

// Unlike Json::value, this also falls back when the key holds something other than a string, where
// value would throw.
std::string ReadString(const Json& f, const char* key, const std::string& fallback) {
  auto it = f.find(key);
  return it != f.end() && it->is_string() ? it->get<std::string>() : fallback;
}

// The first registration of a name wins. The Has check is what lets Register run again without
// replacing a reader or adding the same name twice.
template <class T, class Reader>
void Add(const std::string& name, Reader reader) {
  if (ComponentRegistry::Shared().Has(name)) return;
  ComponentRegistry::Shared().Register<T>(name, reader);
}

template <class T>
void AddPlain(const std::string& name) {
  if (ComponentRegistry::Shared().Has(name)) return;
  ComponentRegistry::Shared().Register<T>(name);
}

// Appends to the set rather than replacing it, in the order of the JSON array. A pair with a bad
// colour is logged and skipped, and the pairs after it are still read. A pair without "color"
// reads as 0 and goes through the same check.
void ReadColorSprite(ColorSprite& set, const Json& f, const char* key) {
  auto it = f.find(key);
  if (it == f.end() || !it->is_array()) return;
  for (const Json& pair : *it) {
    Color2Sprite entry;
    entry.color = static_cast<BubbleModel::Color>(pair.value("color", 0));
    if (!BubbleModel::IsValidColor(entry.color)) {
      engine::Log::Error("ColorBubbleHelper: colour ", pair.value("color", 0), " is no bubble colour");
      continue;
    }
    // A pair without "sprite" still gets an entry, showing the engine's default picture.
    entry.sprite = engine::Sprite::Load(pair.value("sprite", std::string(engine::Sprite::kDefaultPath)));
    set.color2sprites.push_back(std::move(entry));
  }
}

void ReadGameView(GameView& v, const Json& f, const TemplateContext& ctx) {
  // Both values are set in one call, so a template that names only one of them passes the board's
  // present value for the other.
  v.SetTemplateValues(f.value("colCount", v.colCount()), f.value("bubbleRadius", v.bubbleRadius()));
  // Each object field is assigned only when its path was given and found; otherwise the board
  // keeps what it had.
  if (auto* o = ReadObject(f, "bottomEdge", ctx)) v.bottomEdge = o;
  if (auto* o = ReadObject(f, "forestBG", ctx)) v.forestBG = o;
  if (auto* o = ReadObject(f, "candyBG", ctx)) v.candyBG = o;
  if (auto* o = ReadObject(f, "christmasBG", ctx)) v.christmasBG = o;
  if (auto* o = ReadObject(f, "animalParent", ctx)) v.animalParent = o;
  // Here the path names the object and the board keeps a component of it; an object without that
  // component leaves the field null.
  if (auto* o = ReadObject(f, "animalCountText", ctx)) v.animalCountText = o->GetComponent<engine::Text>();
  if (auto* o = ReadObject(f, "shakeAnim", ctx)) v.shakeAnim = o->GetComponent<engine::Animator>();
  if (auto it = f.find("skillParents"); it != f.end() && it->is_array()) {
    for (const Json& group : *it) {
      GameView::SkillParent parent;
      if (group.is_array())
        for (const Json& path : group)
          if (path.is_string())
            if (auto* o = ctx.Find(path.get<std::string>())) parent.parents.emplace_back(o);
      // The group is added even when it is no array or none of its paths resolve, so positions in
      // skillParents match the template. For example [["A"], [], ["B"]] gives three entries, with
      // the middle one empty and B's still at index 2.
      v.skillParents.push_back(std::move(parent));
    }
  }
  // Each entry must be a string, as get throws on another type. The pictures are appended in
  // template order.
  if (auto it = f.find("bubbleImages"); it != f.end() && it->is_array())
    for (const Json& path : *it) v.bubbleImages.push_back(engine::Sprite::Load(path.get<std::string>()));
  // Json::value falls back only when the key is missing; a value that cannot be converted to a
  // number throws.
  v.gravityScale = f.value("gravityScale", v.gravityScale);
  v.iceMoveTime = f.value("iceMoveTime", v.iceMoveTime);
  v.scaleChangeTime = f.value("scaleChangeTime", v.scaleChangeTime);
  v.smallMoveTime = f.value("smallMoveTime", v.smallMoveTime);
  v.remainBubbleEffect = ReadString(f, "remainBubbleEffect", v.remainBubbleEffect);
  v.christmasViewPrefab = ReadString(f, "christmasViewPrefab", v.christmasViewPrefab);
  v.slimePrefab = ReadString(f, "slimePrefab", v.slimePrefab);
  v.hammerPrefab = ReadString(f, "hammerPrefab", v.hammerPrefab);
  v.dyePrefab = ReadString(f, "dyePrefab", v.dyePrefab);
  v.brushEffectPrefab = ReadString(f, "brushEffectPrefab", v.brushEffectPrefab);
}

void RegisterBoardComponents() {
  Add<GameView>("GameView", ReadGameView);
  Add<BoardMovement>("BoardMovement", [](BoardMovement& b, const Json& f, const TemplateContext&) {
    b.distance = f.value("distance", b.distance);
  });
  Add<Factory>("Factory", [](Factory& factory, const Json& f, const TemplateContext&) {
    factory._bubblePrefab = ReadString(f, "bubblePrefab", factory._bubblePrefab);
    factory._reindeerPrefab = ReadString(f, "reindeerPrefab", factory._reindeerPrefab);
  });
  Add<ColorBubbleHelper>("ColorBubbleHelper", [](ColorBubbleHelper& h, const Json& f, const TemplateContext&) {
    ReadColorSprite(h.soleColor, f, "soleColor");
    ReadColorSprite(h.leftColor, f, "leftColor");
    ReadColorSprite(h.rightColor, f, "rightColor");
  });
  AddPlain<ColorBubble>("ColorBubble");
  AddPlain<Bubble>("Bubble");
  AddPlain<CameraAdjust>("CameraAdjust");
  // The shot's flight, the landing effects and the top bar.
  AddPlain<BubbleMovement>("BubbleMovement");
  AddPlain<RippleEffector>("RippleEffector");
  AddPlain<DestroyDelay>("DestroyDelay");
  AddPlain<GameScoreManager>("GameScoreManager");
  // Effects; none reads template fields (a pinwheel blade's trigger is the collider on its object).
  AddPlain<MoveAndRotate>("MoveAndRotate");
  AddPlain<PinwheelEffectMove>("PinwheelEffectMove");
  AddPlain<BubbleDropMove>("BubbleDropMove");
  AddPlain<DropEffector>("DropEffector");
  AddPlain<DestroyOnParticleFinish>("DestroyOnParticleFinish");
  AddPlain<DestroyOnTrailFinish>("DestroyOnTrailFinish");
}

}  // namespace

// A layer name that is already defined keeps its number, as Define runs only when NameToLayer
// finds nothing. Together with the Has checks this makes a second call harmless for the board's
// own part.
void BoardComponents::Register() {
  if (engine::LayerNames::NameToLayer("Bubbles") < 0) engine::LayerNames::Define(kBubblesLayer, "Bubbles");
  if (engine::LayerNames::NameToLayer("Bounds") < 0) engine::LayerNames::Define(kBoundsLayer, "Bounds");
  RegisterBoardComponents();
  LauncherComponents::Register();
  ObstacleComponents::Register();  // a board's bubbles are made with their obstacles
}

}  // namespace bubble
