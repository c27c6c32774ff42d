/*
 * Helpers that work on trees of scene objects: they wire buttons to click animations, find objects
 * by name or tag, make and clear template copies, and set component values. The second half runs
 * the scene switch: GotoScene records the target, shows a cover and starts the load, and
 * HandleSceneEntered later fades over to the new scene and turns the cover off. The two halves of
 * a switch share static state, namely the scene fields, the mask colour, the mask flag and the
 * load time, so GotoScene has to come first.
 */
#include "ui/layers/SceneUtil.h"

#include <cmath>
#include <regex>

#include "engine/Button.h"
#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/CanvasGroup.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/ParticleSystem.h"
#include "engine/RectTransform.h"
#include "engine/Screen.h"
#include "engine/Sprite.h"
#include "engine/SpriteRenderer.h"
#include "engine/TemplateLoader.h"
#include "engine/Text.h"
#include "engine/World.h"
#include "ui/UiComponents.h"
#include "ui/animation/KeyFrameAnimation.h"
#include "ui/animation/UIAnimationInitState.h"
#include "ui/animation/UIAnimationManager.h"
#include "ui/widgets/SpriteGroup.h"
#include "ui/widgets/TagData.h"
#include "ui/widgets/TextHolder.h"
#include "ui/widgets/TextSizeAdapter.h"

namespace bubble {

using engine::GameObject;

namespace {

// Backs the setters that cannot do without their component: a null object or an absent component
// raises MissingComponentError naming what was sought, so the returned reference can be used
// without a check.
template <class T>
T& Require(GameObject* go, const char* what) {
  T* c = go ? go->GetComponent<T>() : nullptr;
  if (!c) throw MissingComponentError(std::string("No ") + what + " on " + (go ? go->name() : std::string("null")));
  return *c;
}

// Visits a parent before its children. The child count is read anew on each round, so children
// that the visitor adds below the current object are visited too.
void Walk(GameObject* root, const std::function<void(GameObject*)>& visit) {
  if (!root) return;
  visit(root);
  for (int i = 0; i < root->childCount(); ++i) Walk(root->GetChild(i), visit);
}

// Plays the tag's click animation and calls the handler when it ends. A click animation that
// cannot be loaded must not leave the button dead, so the handler then runs at once.
void HandleClick(const engine::Handle<GameObject>& target, const OnClickDelegate& onClick, std::string_view anim) {
  GameObject* go = target.get();
  if (!go || go->IsDestroying()) return;
  if (anim.empty()) {
    onClick(go);
    return;
  }
  // A tap during a running click animation is dropped, so quick double taps call the handler once.
  if (UIAnimationManager::IsAnimatingClick(go)) return;
  std::shared_ptr<KeyFrameAnimation> started;
  try {
    started = UIAnimationManager::StartAnimation(std::string(anim), go);
  } catch (const std::exception& e) {
    engine::Log::Error("Click animation ", anim, " failed on ", go->name(), ": ", e.what());
  }
  // Reached with null after an exception as well as after a start that returned nothing; in both
  // cases no end would ever be reported.
  if (!started) {
    onClick(go);
    return;
  }
  started->SetIsClickAnimation(true);
  // The start already ran the first step, so the pose state learns it is a click only now; a
  // second tap in the same frame must find it marked.
  if (auto* state = go->GetComponent<UIAnimationInitState>(); state && state->animating) state->isClickAnimation = true;
  // The listener holds a handle, not a pointer, because the object may be destroyed while its
  // animation plays; the handler is then skipped.
  started->SetEndListener([target, onClick](UIAnimation&) {
    if (GameObject* clicked = target.get(); clicked && !clicked->IsDestroying()) onClick(clicked);
  });
}

}  // namespace

// Other tags give an empty name, which HandleClick takes as a request to run the handler at once.
// The button's listener keeps this view and not a copy, so the characters behind it must outlive
// the button.
std::string_view SceneUtil::ClickAnimationFor(std::string_view tag) {
  if (tag == TAG_NGUI_BUTTON) return CLICK_ANIMATION;
  if (tag == TAG_NGUI_BUTTON_ALIGNED) return CLICK_ANIMATION_ALIGNED;
  return {};
}

engine::Button* SceneUtil::AttachNguiButton(GameObject* go, OnClickDelegate onClick, bool removeOldListeners) {
  if (!go) return nullptr;
  // The animation is chosen once, at attachment; changing the tag later does not change it.
  std::string_view anim = ClickAnimationFor(go->tag());
  auto* button = go->GetComponent<engine::Button>();
  if (!button) button = go->AddComponent<engine::Button>();
  // Without this, attaching to the same button again puts a second listener beside the first.
  if (removeOldListeners) button->onClick().RemoveAllListeners();
  engine::Handle<GameObject> target(go);
  button->onClick().AddListener([target, onClick = std::move(onClick), anim] { HandleClick(target, onClick, anim); });
  return button;
}

void SceneUtil::AttachNguiButtonsInViewTree(GameObject* root, OnClickDelegate onClick, bool removeOldListeners) {
  Walk(root, [&](GameObject* go) {
    // Matches any tag that contains the button tag, so longer variants of it are wired too;
    // ClickAnimationFor then compares the whole tag to pick the animation.
    if (go->tag().find(TAG_NGUI_BUTTON) != std::string::npos) AttachNguiButton(go, onClick, removeOldListeners);
  });
}

void SceneUtil::AttachNguiButtonsByTag(std::string_view tag, OnClickDelegate onClick, bool removeOldListeners) {
  engine::World* world = engine::World::Current();
  if (!world) return;
  // Objects inactive at this moment are skipped and stay unwired, unlike in
  // AttachNguiButtonsInViewTree, which takes them as well.
  for (GameObject* go : world->FindObjectsWithTag(tag))
    if (go->activeInHierarchy()) AttachNguiButton(go, onClick, removeOldListeners);
}

void SceneUtil::AttachNguiButtonsByTag(OnClickDelegate onClick, bool removeOldListeners) {
  for (std::string_view tag : {TAG_NGUI_BUTTON, TAG_NGUI_BUTTON_ALIGNED, TAG_NGUI_BUTTON_NO_ANIM})
    AttachNguiButtonsByTag(tag, onClick, removeOldListeners);
}

// Depth first, with the root itself included: a match deep under the first child wins over a
// direct second child of the same name.
GameObject* SceneUtil::FindChild(GameObject* root, std::string_view name) {
  if (!root) return nullptr;
  if (root->name() == name) return root;
  for (int i = 0; i < root->childCount(); ++i)
    if (GameObject* found = FindChild(root->GetChild(i), name)) return found;
  return nullptr;
}

// Looks at the first object of that name alone; if it has no RectTransform the result is null,
// even when a later namesake has one.
engine::RectTransform* SceneUtil::FindChildRectTransform(GameObject* root, std::string_view name) {
  GameObject* found = FindChild(root, name);
  return found ? found->GetComponent<engine::RectTransform>() : nullptr;
}

// A null root widens the search to the whole current world. With a root, the root itself can be
// among the results, parents before children.
std::vector<GameObject*> SceneUtil::FindObjectsWithTag(GameObject* root, std::string_view tag) {
  if (!root) {
    engine::World* world = engine::World::Current();
    return world ? world->FindObjectsWithTag(tag) : std::vector<GameObject*>{};
  }
  std::vector<GameObject*> out;
  Walk(root, [&](GameObject* go) {
    if (go->tag() == tag) out.push_back(go);
  });
  return out;
}

// Starts at the parent, so a canvas on the object itself does not count, and stops at the nearest
// one above. For a button in a panel that has its own canvas, this is the panel's.
engine::Canvas* SceneUtil::FindRootCanvas(GameObject* transform) {
  for (GameObject* up = transform ? transform->parent() : nullptr; up; up = up->parent())
    if (auto* canvas = up->GetComponent<engine::Canvas>()) return canvas;
  return nullptr;
}

// Climbs from the object to its root and puts each name in front: "mask" under "Cover" gives
// "/mask", then "/Cover/mask". Null gives an empty string.
std::string SceneUtil::GetPathInScene(const GameObject* obj) {
  std::string path;
  for (const GameObject* o = obj; o; o = o->parent()) path = "/" + o->name() + path;
  return path;
}

// Removes one suffix at the end of the name: "Map(Clone)" becomes "Map", while "Map(Clone)(Clone)"
// becomes "Map(Clone)". The pattern is static so that it is compiled once.
std::string SceneUtil::NameWithoutClone(const std::string& name) {
  static const std::regex kClone(R"((.*)\(Clone\)$)");
  return std::regex_replace(name, kClone, "$1");
}

void SceneUtil::RemovePostfixCloneOfName(GameObject* obj) {
  if (obj) obj->SetName(NameWithoutClone(obj->name()));
}

// Without fillParent the rectangle keeps its size and is just applied again; with it, the size
// delta goes to zero, which fills the parent when the anchors are stretched.
void SceneUtil::ResetTransformOnAttachToCanvas(GameObject* go, bool fillParent) {
  if (!go) return;
  go->SetLocalPosition({0, 0});
  go->SetLocalScale({1, 1});
  auto* rt = go->GetComponent<engine::RectTransform>();
  if (!rt) return;
  if (fillParent) {
    rt->SetSizeDelta({0, 0});
    rt->SetAnchoredPosition({0, 0});
  } else {
    rt->Apply();
  }
}

// The canvas must not be null, and an exception from the loader reaches the caller;
// InstantiateLogged is the variant that turns both cases into a null result.
GameObject* SceneUtil::AttachDialog(std::string_view templatePath, GameObject* canvas) {
  GameObject* copy = engine::TemplateLoader::Instantiate(canvas->world(), templatePath, canvas);
  copy->SetLocalScale({1, 1});
  if (auto* rt = copy->GetComponent<engine::RectTransform>()) {
    rt->SetSizeDelta({0, 0});
    rt->SetAnchoredPosition({0, 0});
  }
  return copy;
}

GameObject* SceneUtil::InstantiateLogged(std::string_view templatePath, GameObject* parent) {
  if (!parent) return nullptr;
  try {
    GameObject* copy = engine::TemplateLoader::Instantiate(parent->world(), templatePath, parent);
    RemovePostfixCloneOfName(copy);
    return copy;
  } catch (const std::exception& e) {
    engine::Log::Error("The template ", templatePath, " could not be made: ", e.what());
    return nullptr;
  }
}

// For a copy that was made but cannot be used; the copy must not be null, and the caller has to
// drop its pointer afterwards.
void SceneUtil::DiscardCopy(GameObject* copy, std::string_view templatePath) {
  engine::Log::Error("The template ", templatePath, " lacks the component its user needs");
  copy->world().Destroy(copy);
}

void SceneUtil::RemoveEditorOnlyObjects(GameObject*) {}

void SceneUtil::RemoveChildren(GameObject* transform) {
  if (!transform) return;
  // Counts down so that the indexes still to come stay right if a child leaves the list at once;
  // counting up would then skip every second child.
  for (int i = transform->childCount() - 1; i >= 0; --i) transform->world().Destroy(transform->GetChild(i));
}

void SceneUtil::DestroyChildren(GameObject* go) {
  if (!go) return;
  for (int i = go->childCount() - 1; i >= 0; --i) go->world().DestroyImmediate(go->GetChild(i));
}

// Checks direct children; a tagged object deeper down goes only if the child above it carries the
// tag.
void SceneUtil::DestroyChildrenByTag(GameObject* go, std::string_view tag) {
  if (!go) return;
  for (int i = go->childCount() - 1; i >= 0; --i)
    if (go->GetChild(i)->tag() == tag) go->world().DestroyImmediate(go->GetChild(i));
}

void SceneUtil::SetImage(GameObject* go, std::shared_ptr<engine::Sprite> image) {
  Require<engine::Image>(go, "image").SetOverrideSprite(std::move(image));
}

void SceneUtil::SetUIPosition(GameObject* go, float x, float y) {
  Require<engine::RectTransform>(go, "rectangle").SetAnchoredPosition({x, y});
}

void SceneUtil::SetText(GameObject* go, const std::string& text) {
  Require<engine::Text>(go, "text").SetText(text);
  // The adapter has to run after the new text is set, since it is the text it measures against.
  if (auto* adapter = go->GetComponent<TextSizeAdapter>()) adapter->UpdateTextSize();
}

void SceneUtil::SetColor(GameObject* go, engine::Color color) { Require<engine::Text>(go, "text").SetColor(color); }

// An object without a TextHolder is left alone without an error, unlike in the setters built on
// Require.
void SceneUtil::SetTitle(GameObject* go, const std::string& title) {
  if (auto* holder = go ? go->GetComponent<TextHolder>() : nullptr) holder->SetText(title);
}

void SceneUtil::SetTagData(GameObject* go, int tagData) { Require<TagData>(go, "tag data").data = tagData; }
int SceneUtil::GetTagData(GameObject* go) { return Require<TagData>(go, "tag data").data; }
void SceneUtil::SetTagObject(GameObject* go, std::any tagObj) { Require<TagData>(go, "tag data").obj = std::move(tagObj); }
// The reference points into the component: it ends with the component, and a later SetTagObject
// changes what it shows.
const std::any& SceneUtil::GetTagObject(GameObject* go) { return Require<TagData>(go, "tag data").obj; }

void SceneUtil::SetButtonEnabled(GameObject* go, bool enabled) {
  auto* button = go ? go->GetComponent<engine::Button>() : nullptr;
  // Returns early when nothing changes, so the sprite group is told about real changes of state
  // and not about repeats.
  if (!button || button->enabled() == enabled) return;
  button->SetEnabled(enabled);
  if (auto* group = go->GetComponent<SpriteGroup>()) group->SetStateEnabled(enabled);
}

void SceneUtil::SetLayerInViewTree(GameObject* transform, int layer) {
  Walk(transform, [layer](GameObject* go) { go->SetLayer(layer); });
}

// Blends the two ratios as logarithms, so doubling and halving weigh the same. For a 1080x1920
// design on a 2160x1920 screen the logarithms are 1 and 0: a match of 0 gives 2, a match of 1
// gives 1, and 0.5 gives about 1.41. All sizes must be above zero.
float SceneUtil::CaculateCanvasScaleFactor(engine::Vec2 designSize, engine::Vec2 screenSize, float matchWidthOrHeight) {
  float logWidth = std::log2(screenSize.x / designSize.x);
  float logHeight = std::log2(screenSize.y / designSize.y);
  return std::pow(2.f, logWidth + (logHeight - logWidth) * matchWidthOrHeight);
}

// Recolours sprite renderers and the start colour of particle systems through the whole tree;
// interface images and texts keep theirs.
void SceneUtil::ChangeColor(GameObject* tr, engine::Color color) {
  Walk(tr, [color](GameObject* go) {
    auto& comps = go->components();
    for (auto it = comps.rbegin(); it != comps.rend(); ++it) {
      if (auto* sprite = dynamic_cast<engine::SpriteRenderer*>(it->get())) sprite->SetColor(color);
      else if (auto* particles = dynamic_cast<engine::ParticleSystem*>(it->get())) particles->startColor = color;
    }
  });
}

// ---------------------------------------------------------------------------------------------
// The scene switch.

GameObject* SceneUtil::SceneSwitcher() {
  engine::World* world = engine::World::Current();
  if (!world) return nullptr;
  // The copy is renamed to exactly this name below, which is how the next call finds it instead of
  // making another.
  const std::string name = std::string(SCENE_SWITCHER) + "(Clone)";
  if (GameObject* cover = world->Find("/" + name)) return cover;
  UiComponents::RegisterUiComponents();  // the pieces the template is made of
  GameObject* cover = engine::TemplateLoader::Instantiate(*world, kSceneSwitcherTemplate);
  cover->SetName(name);
  // Made once and kept: it stays on the screen while the scenes change under it.
  world->DontDestroyOnLoad(cover);
  // The template may come without a canvas, yet one is needed to carry the sorting order.
  if (!cover->GetComponent<engine::Canvas>()) cover->AddComponent<engine::Canvas>();
  auto* canvas = cover->GetComponent<engine::Canvas>();
  canvas->SetSortingOrder(kSceneSwitcherSortingOrder);
  return cover;
}

// Puts a reused cover back to its starting look, because the last switch left it inactive and its
// animation may have changed the alpha. The tint comes from the mask colour, so that must be set
// before the call.
void SceneUtil::ShowSceneSwitcher(GameObject* cover) {
  cover->SetActive(true);
  if (auto* group = cover->GetComponent<engine::CanvasGroup>()) group->SetAlpha(1.f);
  GameObject* mask = FindChild(cover, "mask");
  auto* image = mask ? mask->GetComponent<engine::Image>() : nullptr;
  if (!image) throw MissingComponentError("The scene-switch cover has no image \"mask\"");
  image->SetColor(sSceneMaskColor);
}

void SceneUtil::GotoScene(const std::string& name) { GotoScene(name, {}, 0, {}); }

// The target and its data are stored before the load starts, so the new scene can read them. A
// mask colour with zero alpha means a switch without a cover; HandleSceneEntered then just
// restores the default colour. Without a current world the values are stored but nothing is
// loaded.
void SceneUtil::GotoScene(const std::string& name, const std::string& fromName, int arg, std::any data) {
  sceneName = name;
  fromSceneName = fromName;
  sceneArg = arg;
  sceneData = std::move(data);
  sSceneMaskOn = false;
  engine::World* world = engine::World::Current();
  if (!world) return;
  if (sSceneMaskColor.a > 0.f) {
    GameObject* cover = SceneSwitcher();
    ShowSceneSwitcher(cover);
    // Tells HandleSceneEntered that a cover is up; set after the cover is shown, so it stays false
    // if showing it throws.
    sSceneMaskOn = true;
    UIAnimationManager::StartAnimation(kSceneExitAnimation, cover);
  }
  sSceneLoadTime = world->time().realtimeSinceStartup;
  world->LoadSceneAsync(sceneName);
}

void SceneUtil::HandleSceneEntered() {
  if (!sSceneMaskOn) {
    sSceneMaskColor = sDefaultMaskColor;
    return;
  }
  // Cleared straight away, so a repeated call takes the short branch above and does not start the
  // enter animation twice.
  sSceneMaskOn = false;
  engine::World* world = engine::World::Current();
  if (!world) return;
  // The clock counts in seconds and the log shows whole milliseconds: a load from 12.0 to 13.25 is
  // logged as 1250.
  if (DBG_SCENE_SWITCH_TIME)
    engine::Log::Info("Load Scene: ", sceneName, " time=",
                      std::lround((world->time().realtimeSinceStartup - sSceneLoadTime) * 1000.0));
  GameObject* cover = SceneSwitcher();
  ShowSceneSwitcher(cover);
  // Reset only after the cover has taken the colour, so a special colour lasts for one switch.
  sSceneMaskColor = sDefaultMaskColor;
  engine::Handle<GameObject> handle(cover);
  auto anim = UIAnimationManager::StartAnimation(kSceneEnterAnimation, cover);
  anim->SetEndListener([handle](UIAnimation&) {
    // The cover is turned off and not destroyed, because SceneSwitcher hands the same object out
    // for the next switch.
    if (GameObject* c = handle.get()) c->SetActive(false);
    sSceneMaskOn = false;
  });
}

// Fits the sprite to the view's width and lets the height follow its proportions. With an
// orthographic size of 5 on a 1080x1920 screen the view is 5.625 by 10; a 1000x1600 sprite becomes
// 5.625 by 9.
void SceneUtil::SetFullScreenBackground(GameObject* bgTransform, const engine::Camera* camera) {
  auto* renderer = bgTransform ? bgTransform->GetComponent<engine::SpriteRenderer>() : nullptr;
  const engine::Sprite* sprite = renderer ? renderer->sprite().get() : nullptr;
  // Sprite sizes of zero are refused here because they are divided by below.
  if (!sprite || sprite->width() <= 0.f || sprite->height() <= 0.f || !camera)
    throw MissingComponentError("SetFullScreenBackground: the object shows no sprite, or there is no camera");
  const float viewHeight = 2.f * camera->orthographicSize();
  const float viewWidth = viewHeight / static_cast<float>(engine::Screen::height()) * static_cast<float>(engine::Screen::width());
  const float height = sprite->height() / sprite->width() * viewWidth;
  // The sprite is drawn at its own world size times the scale: scale it to the wanted size.
  const engine::Vec2 own = sprite->worldSize();
  // Half the leftover height moves the picture up: in the example (10 - 9) / 2 = 0.5, so a centred
  // sprite ends at 0.5 + 4.5 = 5, the view's top edge, and the gap stays at the bottom.
  bgTransform->SetLocalPosition({0.f, (viewHeight - height) * 0.5f});
  bgTransform->SetLocalScale({viewWidth / own.x, height / own.y});
}

}  // namespace bubble
