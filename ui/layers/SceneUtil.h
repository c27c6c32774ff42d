#pragma once
// A static toolbox for interface object trees: the button wiring every layer uses on creation
// (a click plays a short key-frame animation chosen by the button's tag, and the handler runs
// when it ends), searches by name and tag, small setters, the placement of layers made from
// templates and the removal of the "(Clone)" suffix of copies; the scene switch with its fading
// cover, and the full-screen placement of a world background.
//
// Everything runs on the main thread. The click listener holds a handle to its object, so a
// click whose animation outlives the object calls nothing.

#include <any>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"

namespace engine {
class Button;
class Camera;
class Canvas;
class RectTransform;
class Sprite;
}  // namespace engine

namespace bubble {

/// A click callback taking the clicked object.
using OnClickDelegate = std::function<void(engine::GameObject*)>;

/// Raised by the setters and tag-data accessors on an object without the component they need.
class MissingComponentError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class SceneUtil {
 public:
  static constexpr std::string_view TAG_NGUI_BUTTON = "Button";
  static constexpr std::string_view TAG_NGUI_BUTTON_ALIGNED = "ButtonAligned";
  static constexpr std::string_view TAG_NGUI_BUTTON_NO_ANIM = "ButtonNoAnim";
  static constexpr std::string_view CLICK_ANIMATION = "button_click";
  static constexpr std::string_view CLICK_ANIMATION_ALIGNED = "button_aligned_click";
  /// The scene-switch cover: its object's name, its template (an image child "mask") and the
  /// animations that bring it in before a switch and take it away in the entered scene.
  static constexpr std::string_view SCENE_SWITCHER = "SceneSwitcher";
  static constexpr std::string_view kSceneSwitcherTemplate = "UIRes/Common/SceneSwitcher";
  static constexpr std::string_view kSceneExitAnimation = "scene_exit";
  static constexpr std::string_view kSceneEnterAnimation = "scene_enter";
  /// The cover draws above every layer of every scene.
  static constexpr int kSceneSwitcherSortingOrder = 30000;
  static constexpr engine::Color sDefaultMaskColor{1.f, 1.f, 1.f, 1.f};

  // --- the scene switch (class-wide state of the run) ---
  /// Logs how long each covered switch took.
  static inline bool DBG_SCENE_SWITCH_TIME = false;
  /// The scene being entered, the one it was entered from, and what was handed to it.
  static inline std::string sceneName, fromSceneName;
  static inline int sceneArg = 0;
  static inline std::any sceneData;
  /// The cover colour of the next switch; alpha 0 switches without a cover.
  static inline engine::Color sSceneMaskColor = sDefaultMaskColor;
  /// A cover was shown for the switch in progress.
  static inline bool sSceneMaskOn = false;
  /// Real time since start-up when the last switch began (seconds).
  static inline double sSceneLoadTime = 0.0;

  // --- button wiring ---
  /// Wires one object: takes (or adds) its button, optionally clears its click listeners, and
  /// adds one that plays the tag's click animation and calls `onClick` when it ends. Taps while
  /// that animation runs are dropped. Null when `go` is null.
  static engine::Button* AttachNguiButton(engine::GameObject* go, OnClickDelegate onClick,
                                          bool removeOldListeners = false);
  /// Wires `root` and every object below it, depth first, whose tag contains "Button".
  static void AttachNguiButtonsInViewTree(engine::GameObject* root, OnClickDelegate onClick,
                                          bool removeOldListeners = false);
  /// Wires every active object of the loaded scenes whose tag is exactly `tag`.
  static void AttachNguiButtonsByTag(std::string_view tag, OnClickDelegate onClick, bool removeOldListeners = false);
  /// The same for "Button", "ButtonAligned" and "ButtonNoAnim", in this order.
  static void AttachNguiButtonsByTag(OnClickDelegate onClick, bool removeOldListeners = false);
  /// The click animation a tag plays: "button_click", "button_aligned_click" or none (empty).
  static std::string_view ClickAnimationFor(std::string_view tag);

  // --- searches (depth first, the start object first) ---
  /// The first object of root's tree (root included) with that name, or null.
  static engine::GameObject* FindChild(engine::GameObject* root, std::string_view name);
  static engine::GameObject* FindChildTransform(engine::GameObject* root, std::string_view name) {
    return FindChild(root, name);
  }
  /// The rectangle of FindChild's result, or null when it is missing or has none.
  static engine::RectTransform* FindChildRectTransform(engine::GameObject* root, std::string_view name);
  /// Null root: the world's search by tag; else every object of root's tree with that tag.
  static std::vector<engine::GameObject*> FindObjectsWithTag(engine::GameObject* root, std::string_view tag);
  /// root's own component T, else the first in its children's trees; null when none.
  template <class T>
  static T* GetComponentInViewTree(engine::GameObject* root) {
    return root ? root->GetComponentInChildren<T>(true) : nullptr;
  }
  /// The first ancestor above `transform` (itself excluded) that has a canvas, or null.
  static engine::Canvas* FindRootCanvas(engine::GameObject* transform);
  /// "/Top/.../Name": the names from the top ancestor down, each after a slash.
  static std::string GetPathInScene(const engine::GameObject* obj);

  // --- placement and names ---
  /// Drops one trailing "(Clone)" from the object's name.
  static void RemovePostfixCloneOfName(engine::GameObject* obj);
  /// The name without one trailing "(Clone)".
  static std::string NameWithoutClone(const std::string& name);
  /// Local position zero and scale one; with fillParent also size delta and anchored position
  /// zero, so a rectangle anchored at its parent's corners covers it exactly.
  static void ResetTransformOnAttachToCanvas(engine::GameObject* go, bool fillParent);
  /// A copy of the template at a resource path under `canvas`, placed to cover it.
  static engine::GameObject* AttachDialog(std::string_view templatePath, engine::GameObject* canvas);
  /// A copy of the template at a resource path under `parent`, its "(Clone)" dropped, and the
  /// copy's component T. Null, logged, when the template cannot be made or holds no T (that
  /// copy is destroyed).
  template <class T>
  static T* InstantiateWith(std::string_view templatePath, engine::GameObject* parent) {
    engine::GameObject* copy = InstantiateLogged(templatePath, parent);
    T* component = copy ? copy->GetComponent<T>() : nullptr;
    if (copy && !component) DiscardCopy(copy, templatePath);
    return component;
  }
  /// Kept for layers to call on creation; content carries no editor-only objects.
  static void RemoveEditorOnlyObjects(engine::GameObject* root);
  /// Destroys every child, last first, at the end of the frame.
  static void RemoveChildren(engine::GameObject* transform);
  /// Destroys every child now, last first.
  static void DestroyChildren(engine::GameObject* go);
  /// Destroys now, last first, every direct child whose tag equals `tag`.
  static void DestroyChildrenByTag(engine::GameObject* go, std::string_view tag);

  // --- setters (throw MissingComponentError without the component) ---
  /// The object's image shows `image` in place of its own sprite.
  static void SetImage(engine::GameObject* go, std::shared_ptr<engine::Sprite> image);
  static void SetUIPosition(engine::GameObject* go, float x, float y);
  /// Sets the object's text, then lets its TextSizeAdapter refit it.
  static void SetText(engine::GameObject* go, const std::string& text);
  static void SetColor(engine::GameObject* go, engine::Color color);
  /// The object's TextHolder, when present, shows the title.
  static void SetTitle(engine::GameObject* go, const std::string& title);
  static void SetTagData(engine::GameObject* go, int tagData);
  static int GetTagData(engine::GameObject* go);
  static void SetTagObject(engine::GameObject* go, std::any tagObj);
  static const std::any& GetTagObject(engine::GameObject* go);
  /// Enables or disables the object's button, and its SpriteGroup's look with it.
  static void SetButtonEnabled(engine::GameObject* go, bool enabled);
  template <class T>
  static void SetComponentEnabled(engine::GameObject* go, bool enabled) {
    if (T* c = go ? go->GetComponent<T>() : nullptr) c->SetEnabled(enabled);
  }
  template <class T>
  static bool IsComponentEnabled(engine::GameObject* go) {
    T* c = go ? go->GetComponent<T>() : nullptr;
    return c && c->enabled();
  }
  /// Gives every object of the tree the render-layer number.
  static void SetLayerInViewTree(engine::GameObject* transform, int layer);
  /// 2 ^ lerp(log2(screen.x / design.x), log2(screen.y / design.y), match).
  static float CaculateCanvasScaleFactor(engine::Vec2 designSize, engine::Vec2 screenSize,
                                         float matchWidthOrHeight = 0.5f);
  /// Tints every sprite, image and particle start colour of the tree.
  static void ChangeColor(engine::GameObject* tr, engine::Color color);

  // --- scenes and backgrounds ---
  /// GotoScene(name, "", 0, none).
  static void GotoScene(const std::string& name);
  /// Keeps the four values, brings in the cover (unless the cover colour is transparent) and
  /// starts loading the scene in the background; it takes the place of this one when loaded.
  static void GotoScene(const std::string& name, const std::string& fromName, int arg, std::any data);
  /// For the entered scene to call as it is made: takes the cover of the switch away (and
  /// hides it when its animation ends); without a cover, only resets the cover colour.
  static void HandleSceneEntered();
  /// Sizes a world background (its sprite) to span the camera's view across, keeping the
  /// sprite's proportions, with its top edge at the top of the view of a camera centred on the
  /// origin. Throws MissingComponentError when the object shows no sprite.
  static void SetFullScreenBackground(engine::GameObject* bgTransform, const engine::Camera* camera);

 private:
  static engine::GameObject* InstantiateLogged(std::string_view templatePath, engine::GameObject* parent);
  static void DiscardCopy(engine::GameObject* copy, std::string_view templatePath);
  /// The cover at the root "/SceneSwitcher(Clone)", made from its template when missing.
  static engine::GameObject* SceneSwitcher();
  static void ShowSceneSwitcher(engine::GameObject* cover);
};

}  // namespace bubble
