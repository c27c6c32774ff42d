/*
 * Teaches a component registry how to fill the engine's components from template JSON. A
 * registration pairs the name used in templates with a reader that gets the component, its JSON
 * fields and the template context. Most readers pass the component's current value as the
 * fallback, so a missing key changes nothing; the exceptions, which use a fixed default, are noted
 * where they occur. References to other objects are resolved through the context. A JSON value of
 * the wrong type throws from the library instead of falling back.
 */
#include "engine/EngineComponents.h"

#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/Animator.h"
#include "engine/AnimatorController.h"
#include "engine/Button.h"
#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/CanvasGroup.h"
#include "engine/CircleCollider2D.h"
#include "engine/ComponentRegistry.h"
#include "engine/EdgeCollider2D.h"
#include "engine/GameObject.h"
#include "engine/Graphic.h"
#include "engine/GraphicRaycaster.h"
#include "engine/GridLayoutGroup.h"
#include "engine/LinearLayoutGroup.h"
#include "engine/Image.h"
#include "engine/InputField.h"
#include "engine/Log.h"
#include "engine/Mask.h"
#include "engine/ParticleSystem.h"
#include "engine/RectTransform.h"
#include "engine/ScrollRect.h"
#include "engine/SortingGroup.h"
#include "engine/Sprite.h"
#include "engine/SkeletonAnimation.h"
#include "engine/SpriteRenderer.h"
#include "engine/TemplateFields.h"
#include "engine/Text.h"
#include "engine/Toggle.h"
#include "engine/TrailRenderer.h"

namespace engine {
namespace {

using nlohmann::json;
using TemplateFields::ReadColor;
using TemplateFields::ReadRef;
using TemplateFields::ReadVec2;

// A missing key gives the fallback silently, while an unknown name gives it with a warning. The
// match is exact, including case: "middleCenter" is unknown.
TextAnchor ReadAnchor(const json& f, const char* key, TextAnchor fallback) {
  static const std::pair<const char*, TextAnchor> kAnchors[] = {
      {"UpperLeft", TextAnchor::UpperLeft},       {"UpperCenter", TextAnchor::UpperCenter},
      {"UpperRight", TextAnchor::UpperRight},     {"MiddleLeft", TextAnchor::MiddleLeft},
      {"MiddleCenter", TextAnchor::MiddleCenter}, {"MiddleRight", TextAnchor::MiddleRight},
      {"LowerLeft", TextAnchor::LowerLeft},       {"LowerCenter", TextAnchor::LowerCenter},
      {"LowerRight", TextAnchor::LowerRight}};
  if (!f.contains(key)) return fallback;
  const std::string name = f.at(key).get<std::string>();
  for (const auto& [text, anchor] : kAnchors)
    if (name == text) return anchor;
  Log::Warning("Unknown text alignment ", name);
  return fallback;
}

// Takes no fallback from the component: a missing key, and any text other than the two tested
// below, gives Elastic without a warning.
ScrollRect::MovementType ReadMovement(const json& f) {
  const std::string type = f.value("movementType", std::string("Elastic"));
  if (type == "Clamped") return ScrollRect::MovementType::Clamped;
  if (type == "Unrestricted") return ScrollRect::MovementType::Unrestricted;
  return ScrollRect::MovementType::Elastic;
}

// Readers for the canvas side: layout, graphics, controls and masks.
void RegisterInterface(ComponentRegistry& r) {
  r.Register<RectTransform>("RectTransform", [](RectTransform& rt, const json& f, const TemplateContext&) {
    // Anchors are set as a pair, so a template that names only one still passes the current value
    // of the other.
    rt.SetAnchors(ReadVec2(f, "anchorMin", rt.anchorMin()), ReadVec2(f, "anchorMax", rt.anchorMax()));
    rt.SetPivot(ReadVec2(f, "pivot", rt.pivot()));
    rt.SetSizeDelta(ReadVec2(f, "sizeDelta", rt.sizeDelta()));
    rt.SetAnchoredPosition(ReadVec2(f, "anchoredPosition", rt.anchoredPosition()));
  });
  r.Register<Canvas>("Canvas", [](Canvas& c, const json& f, const TemplateContext&) {
    // Sets the canvas's own order and the override flag; the draw list gives a nested canvas its
    // own sorted batch only when that flag is on.
    c.SetSortingOrder(f.value("sortingOrder", c.sortingOrder()));
    c.SetOverrideSorting(f.value("overrideSorting", c.overrideSorting()));
  });
  r.Register<CanvasGroup>("CanvasGroup", [](CanvasGroup& g, const json& f, const TemplateContext&) {
    g.SetAlpha(f.value("alpha", g.alpha()));
    g.SetBlocksRaycasts(f.value("blocksRaycasts", g.blocksRaycasts()));
    g.SetInteractable(f.value("interactable", g.interactable()));
  });
  r.Register<Image>("Image", [](Image& image, const json& f, const TemplateContext&) {
    image.SetColor(ReadColor(f, "color", image.color()));
    // Tested for presence because there is no fallback to pass; without the key the image keeps
    // the sprite it has.
    if (f.contains("sprite")) image.SetSprite(f.at("sprite").get<std::string>());
    image.SetRaycastTarget(f.value("raycastTarget", image.raycastTarget()));
  });
  r.Register<Text>("Text", [](Text& text, const json& f, const TemplateContext&) {
    text.SetText(f.value("text", text.text()));
    text.SetFontSize(f.value("fontSize", text.fontSize()));
    text.SetColor(ReadColor(f, "color", text.color()));
    if (f.contains("alignment")) text.SetAlignment(ReadAnchor(f, "alignment", text.alignment()));
    // A text catches no touches unless its template says so.
    text.SetRaycastTarget(f.value("raycastTarget", false));
  });
  r.Register<Button>("Button", [](Button& button, const json& f, const TemplateContext&) {
    // The fallback is a fixed true, so a template without the key makes the button interactable
    // whatever it was before.
    button.SetInteractable(f.value("interactable", true));
  });
  r.Register<Toggle>("Toggle", [](Toggle& t, const json& f, const TemplateContext& ctx) {
    // The check graphic is replaced only when the key is there, and before the state is set.
    if (f.contains("graphic")) t.SetCheckGraphic(ReadRef<Graphic>(f, "graphic", ctx).get());
    t.SetIsOnWithoutNotify(f.value("isOn", t.isOn()));
    t.SetInteractable(f.value("interactable", t.interactable()));
  });
  r.Register<InputField>("InputField", [](InputField& i, const json& f, const TemplateContext& ctx) {
    // Order matters to whoever edits this: the display parts and the character limit are in place
    // before the text goes in last.
    if (f.contains("textComponent")) i.SetTextComponent(ReadRef<Text>(f, "textComponent", ctx).get());
    if (f.contains("placeholder")) i.SetPlaceholder(ReadRef<Graphic>(f, "placeholder", ctx).get());
    i.SetCharacterLimit(f.value("characterLimit", i.characterLimit()));
    if (f.contains("text")) i.SetText(f.at("text").get<std::string>());
  });
  r.Register<ScrollRect>("ScrollRect", [](ScrollRect& s, const json& f, const TemplateContext& ctx) {
    // Unlike the viewport, the content is set even when the key is missing, with whatever the
    // reference lookup yields then.
    s.SetContent(ReadRef<RectTransform>(f, "content", ctx).get());
    if (f.contains("viewport")) s.SetViewport(ReadRef<RectTransform>(f, "viewport", ctx).get());
    s.SetHorizontal(f.value("horizontal", s.horizontal()));
    s.SetVertical(f.value("vertical", s.vertical()));
    // Overwrites the movement type on every load; see ReadMovement for the Elastic default.
    s.SetMovementType(ReadMovement(f));
    s.SetInertia(f.value("inertia", s.inertia()));
    s.SetElasticity(f.value("elasticity", s.elasticity()));
    s.SetDecelerationRate(f.value("decelerationRate", s.decelerationRate()));
  });
  r.Register<GridLayoutGroup>("GridLayoutGroup", [](GridLayoutGroup& g, const json& f, const TemplateContext&) {
    g.SetCellSize(ReadVec2(f, "cellSize", g.cellSize()));
    g.SetSpacing(ReadVec2(f, "spacing", g.spacing()));
    if (f.contains("padding")) {
      const json& p = f.at("padding");  // [left, right, top, bottom]
      // All four numbers are required, as at() throws on a shorter array; extra ones are ignored.
      // [10, 20, 5, 0] means left 10, right 20, top 5, bottom 0.
      g.SetPadding({p.at(0).get<float>(), p.at(1).get<float>(), p.at(2).get<float>(), p.at(3).get<float>()});
    }
    g.SetChildAlignment(ReadAnchor(f, "childAlignment", g.childAlignment()));
    // "Flexible", a missing key or an unknown name leaves the grid's constraint as it was, and the
    // count is then unused. "FixedColumnCount" without a count gives one column.
    const std::string constraint = f.value("constraint", std::string("Flexible"));
    const int count = f.value("constraintCount", 1);
    if (constraint == "FixedColumnCount") g.SetConstraint(GridLayoutGroup::Constraint::FixedColumnCount, count);
    else if (constraint == "FixedRowCount") g.SetConstraint(GridLayoutGroup::Constraint::FixedRowCount, count);
  });
  // Registered without a reader, so this type takes no fields from its template here.
  r.Register<GraphicRaycaster>("GraphicRaycaster");
  r.Register<LinearLayoutGroup>("LinearLayoutGroup", [](LinearLayoutGroup& g, const json& f, const TemplateContext&) {
    const std::string direction = f.value("direction", std::string("Horizontal"));
    // Anything but the exact text "Vertical" lays out horizontally, a missing key included, so the
    // group's current direction is never kept.
    g.SetDirection(direction == "Vertical" ? LinearLayoutGroup::Direction::Vertical : LinearLayoutGroup::Direction::Horizontal);
    g.SetSpacing(f.value("spacing", g.spacing()));
    g.SetChildAlignment(ReadAnchor(f, "childAlignment", g.childAlignment()));
    g.SetChildForceExpand(f.value("childForceExpand", g.childForceExpand()));
    g.SetChildControlCrossSize(f.value("childControlCrossSize", g.childControlCrossSize()));
    // Same four-number form as the grid's padding, in the same order, and it throws on a shorter
    // array too.
    if (f.contains("padding")) {
      const json& p = f.at("padding");  // [left, right, top, bottom]
      g.SetPadding({p.at(0).get<float>(), p.at(1).get<float>(), p.at(2).get<float>(), p.at(3).get<float>()});
    }
  });
  r.Register<Mask>("Mask", [](Mask& m, const json& f, const TemplateContext&) {
    // With false the mask still clips its descendants; the draw list leaves out only the graphics
    // on the mask's own object.
    m.SetShowMaskGraphic(f.value("showMaskGraphic", m.showMaskGraphic()));
  });
}

// Readers for what lives in the world: renderers, camera, animation, particles and colliders.
void RegisterWorld(ComponentRegistry& r) {
  r.Register<SpriteRenderer>("SpriteRenderer", [](SpriteRenderer& s, const json& f, const TemplateContext&) {
    if (f.contains("sprite")) s.SetSprite(f.at("sprite").get<std::string>());
    s.SetSortingOrder(f.value("sortingOrder", s.sortingOrder()));
    // The setter is skipped altogether without the key, so the renderer's colour is not touched.
    if (f.contains("color")) s.SetColor(ReadColor(f, "color", s.color()));
  });
  r.Register<SortingGroup>("SortingGroup", [](SortingGroup& g, const json& f, const TemplateContext&) {
    // This order places the whole group among the other world units; the orders of the renderers
    // inside only sort them against each other.
    g.SetSortingOrder(f.value("sortingOrder", g.sortingOrder()));
  });
  r.Register<Camera>("Camera", [](Camera& c, const json& f, const TemplateContext&) {
    // Feeds the camera's view size; the background colour below is what the draw list clears the
    // frame to when this is the main camera.
    c.SetOrthographicSize(f.value("orthographicSize", c.orthographicSize()));
    if (f.contains("backgroundColor")) c.SetBackgroundColor(ReadColor(f, "backgroundColor", c.backgroundColor()));
  });
  r.Register<TrailRenderer>("TrailRenderer", [](TrailRenderer& t, const json& f, const TemplateContext&) {
    t.SetTime(f.value("time", t.time()));
    // Width and colours use fixed defaults, not the trail's current values. A template with only
    // startWidth 0.5 gives a trail that tapers from 0.5 to 0 and fades from opaque to transparent
    // white.
    t.SetWidth(f.value("startWidth", 0.2f), f.value("endWidth", 0.f));
    t.SetColors(ReadColor(f, "startColor", {1.f, 1.f, 1.f, 1.f}), ReadColor(f, "endColor", {1.f, 1.f, 1.f, 0.f}));
  });
  r.Register<SkeletonAnimation>("SkeletonAnimation", [](SkeletonAnimation& s, const json& f, const TemplateContext&) {
    if (f.contains("skeleton"))
      if (auto data = SkeletonData::Load(f.at("skeleton").get<std::string>())) s.SetData(std::move(data));
    s.SetSortingOrder(f.value("sortingOrder", s.sortingOrder()));
    s.timeScale = f.value("timeScale", s.timeScale);
    s.SetVisible(f.value("visible", s.visible()));
    // Comes last so that the skeleton data is in place before an animation is named. It starts on
    // track 0 and loops unless the template says otherwise; "loop" without "animation" has no
    // effect.
    if (f.contains("animation")) s.SetAnimation(0, f.at("animation").get<std::string>(), f.value("loop", true));
  });
  r.Register<Animator>("Animator", [](Animator& a, const json& f, const TemplateContext& ctx) {
    auto it = f.find("controller");
    // Without a controller key the animator is left untouched.
    if (it == f.end()) return;
    std::shared_ptr<const AnimatorController> controller =
        it->is_string() ? AnimatorController::Load(it->get<std::string>())
                        : AnimatorController::FromJson(*it, ctx.root()->name());
    // A controller that could not be made is skipped, so the animator keeps its current one.
    if (controller) a.SetController(std::move(controller));
  });
  r.Register<ParticleSystem>("ParticleSystem", [](ParticleSystem& p, const json& f, const TemplateContext& ctx) {
    // These settings are plain fields assigned directly, so no setter runs for them; only the
    // sorting order goes through one.
    p.duration = f.value("duration", p.duration);
    p.loop = f.value("loop", p.loop);
    p.playOnAwake = f.value("playOnAwake", p.playOnAwake);
    p.startLifetime = f.value("startLifetime", p.startLifetime);
    p.startSpeed = f.value("startSpeed", p.startSpeed);
    p.startSize = f.value("startSize", p.startSize);
    p.startColor = ReadColor(f, "startColor", p.startColor);
    p.gravity = ReadVec2(f, "gravity", p.gravity);
    p.rateOverTime = f.value("rateOverTime", p.rateOverTime);
    p.maxParticles = f.value("maxParticles", p.maxParticles);
    // Stores the result of the load directly, so a template that names a sprite replaces the one
    // held before whatever the load returns.
    if (f.contains("sprite")) p.sprite = Sprite::Load(f.at("sprite").get<std::string>());
    p.SetSortingOrder(f.value("sortingOrder", p.sortingOrder()));
    // The three references are assigned without a presence test, so a missing key replaces the
    // earlier target with the lookup's result. They are kept as returned, without the get() used
    // for the interface references.
    p.attractor = ReadRef<GameObject>(f, "attractor", ctx);
    p.attractSpeed = f.value("attractSpeed", p.attractSpeed);
    p.trigger = ReadRef<GameObject>(f, "trigger", ctx);
    p.triggerRadius = f.value("triggerRadius", p.triggerRadius);
    p.collider = ReadRef<GameObject>(f, "collider", ctx);
    p.collisionRadius = f.value("collisionRadius", p.collisionRadius);
    p.bounce = f.value("bounce", p.bounce);
  });
  r.Register<CircleCollider2D>("CircleCollider2D", [](CircleCollider2D& c, const json& f, const TemplateContext&) {
    c.SetRadius(f.value("radius", c.radius()));
    c.SetTrigger(f.value("isTrigger", c.isTrigger()));
    // The offset is in the object's local space.
    if (f.contains("offset")) c.SetOffset(ReadVec2(f, "offset", c.offset()));
  });
  r.Register<EdgeCollider2D>("EdgeCollider2D", [](EdgeCollider2D& c, const json& f, const TemplateContext&) {
    // A missing key or a value that is not an array keeps the collider's current points; for a new
    // one that is the segment from (-0.5, 0) to (0.5, 0).
    if (auto it = f.find("points"); it != f.end() && it->is_array()) {
      std::vector<Vec2> points;
      // Each point is an array of at least two numbers, and a shorter one throws before the
      // collider is changed. [[0, 0], [0, 5]] gives one upright segment of length 5.
      for (const json& p : *it) points.push_back({p.at(0).get<float>(), p.at(1).get<float>()});
      // Replaces the chain as a whole, and the setter reports the shape change.
      c.SetPoints(std::move(points));
    }
    c.SetTrigger(f.value("isTrigger", c.isTrigger()));
  });
}

}  // namespace

// Fills the given registry with both sets. A new engine component needs a Register call in one of
// the two helpers, and its string must match the name that templates use.
void EngineComponents::Register(ComponentRegistry& registry) {
  RegisterInterface(registry);
  RegisterWorld(registry);
}

}  // namespace engine
