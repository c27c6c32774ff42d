#pragma once
// The stack of named layers: every screen and dialog of the game scene is a layer known here by
// name. A push shows a layer on top with a drawing order 100 above the one below, plays its
// enter animation and hands it its message; a pop plays the exit animation and reveals the
// layer below. When an opaque layer's enter animation ends, everything below it is hidden.
// Requests that arrive while a transition runs wait (pushes, once per name) or are refused
// (pops). The stack also decides which layer may take clicks, lifts the current layer above
// the advert banner and passes the app's pause and resume to every layer.
//
// A component on the game scene's root object (GameMain derives from it). It holds handles to
// the layers; the layers' objects live under m_Container. Everything runs on the main thread;
// ends of transitions come from the interface-animation driver's update.
//
// A transition whose animation never reports its end (stopped, lost, looping) is ended by the
// stack itself once the driver has dropped the animation, or after kTransitionTimeoutSeconds,
// so the stack never stays busy for good.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "core/common/Message.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/RectTransform.h"
#include "ui/animation/TextResource.h"
#include "ui/animation/TweenAnimation.h"
#include "ui/layers/LayerMain.h"

namespace bubble {

class UIAnimation;

class LayerManager : public engine::Component {
 public:
  /// The drawing-order step between a pushed layer and the one below it.
  static constexpr int SORTING_ORDER_DELTA = 100;
  /// Scaled seconds after which a transition whose animation never ended is ended anyway.
  static constexpr float kTransitionTimeoutSeconds = 5.f;
  /// Seconds of banner tween per 100 local units of rise.
  static constexpr float kBannerSecondsPer100Units = 0.35f;

  /// Slides the current layer's bottom edge when the banner changes height.
  class BannerLayoutAnimation : public TweenAnimation {
   public:
    /// Tweens the layer's bottom offset from start to end (0.35 s per 100 units of rise).
    void Start(float start, float end, LayerMain* layer);

   protected:
    void DoAnimation(float t) override;

   private:
    float mStart = 0.f, mEnd = 0.f;
    engine::Handle<LayerMain> mLayer;
    engine::Handle<engine::RectTransform> tr;
  };

  // --- set in the scene ---
  /// Where AddLayer creates layers.
  engine::Handle<engine::GameObject> m_Container;
  std::shared_ptr<const TextResource> m_LayerDefaultEnterAnimation, m_LayerDefaultExitAnimation;
  std::shared_ptr<const TextResource> m_DialogDefaultEnterAnimation, m_DialogDefaultExitAnimation;
  /// The known layers; lookups by name take the first entry of that name.
  std::vector<engine::Handle<LayerMain>> m_Layers;

  /// The manager of the running game scene, or null.
  static LayerManager* Instance() { return sInstance.get(); }

  void Awake() override;
  void Update() override;

  // --- pushes and pops ---
  /// Shows a known layer on top and hands it `msg`. Returns the layer shown, the current layer
  /// when it is the one named (only the message is delivered), or null when the push waits
  /// for the running transition or was dropped as a repeat of a waiting one. Throws
  /// LayerNotFoundError for a name no known layer has; the stack is then unchanged.
  LayerMain* PushLayer(std::string_view layer, bool animate, const std::optional<Message>& msg);
  LayerMain* PushLayer(std::string_view layer) { return PushLayer(layer, true, std::nullopt); }
  LayerMain* PushLayer(std::string_view layer, const Message& msg) { return PushLayer(layer, true, msg); }
  LayerMain* PushLayer(std::string_view layer, bool animate) { return PushLayer(layer, animate, std::nullopt); }
  /// Pops the top layer; null (nothing changes) while busy or with an empty stack.
  LayerMain* PopLayer(bool animEnable = true);
  /// Pushes a layer again on top and drops, when the push ends, the entries that stood above
  /// its old place (or the top entry, when it was not on the stack).
  LayerMain* PopToLayer(std::string_view layer);
  /// Closes one layer of the stack: the top one as PopLayer does, a lower one by its own exit
  /// animation without changing the current layer. Null while busy or when not on the stack.
  LayerMain* CloseLayer(LayerMain& layer, bool animEnable = true);
  /// Makes a layer from a template at a resource path under m_Container, makes it known and
  /// pushes it. Returns the layer that the push shows (see the source for a name already known).
  LayerMain* AddLayer(std::string_view templatePath, bool anim);
  /// The same from a template tree given as JSON.
  LayerMain* AddLayerTree(const nlohmann::json& tree, bool anim);
  /// Pops every dialog of the top of the stack one after another, without animation.
  void DissmissDialogs();

  // --- queries ---
  LayerMain* GetCurrentLayer() const { return mCurrentLayer.get(); }
  bool IsCurrentLayer(std::string_view layer) const;
  LayerMain* GetLayer(std::string_view layer) const;
  bool IsLayerAttached(std::string_view layer) const { return GetLayer(layer) != nullptr; }
  /// False while busy; true for the current layer and for the one just below a translucent top.
  bool CanClick(const LayerMain* layerMain) const;
  /// True from the start of a push or pop until its animation ends.
  bool IsBusy() const { return mLayerAnimating; }
  /// Whether pushes wait for the running transition to end.
  bool HasPendingPushes() const { return !mDeferredAddingLayerNames.empty(); }
  /// The visible stack, bottom first.
  std::vector<LayerMain*> LayerStack() const;
  int BannerHeight() const { return mBannerHeight; }

  // --- the rest ---
  /// Gives the layer a canvas of its own that draws at `order`, and re-bases its UIDepths.
  void SetLayerSortingOrder(LayerMain& layer, int order);
  /// Hands the message to the known layers of that name until one returns true.
  void DispatchMessage(std::string_view layer, const Message& msg);
  /// The banner's height in local units (0: none); lifts the current layer above it.
  void SetBannerHeightInLocal(int bannerHeight);
  void OnAppPause();
  void OnAppResume(float pauseDuration);
  bool IsAppPausing() const { return mIsAppPausing; }
  /// Deactivates every known layer and pushes "Game" when the key "test_level" is stored, else
  /// "Map".
  void InitLayers();
  /// Logs `info` and the stack's names, bottom first.
  void LogStack(const std::string& info) const;

  // --- ends of transitions (called by the animation driver; public for GameMain) ---
  void OnEnterAnimationEnd(UIAnimation* anim);
  void OnExitAnimationEnd(UIAnimation* anim) { OnExitAnimationEnd(anim, false); }
  void OnExitAnimationEnd(UIAnimation* anim, bool animEnable);
  void OnDeferredAddLayer();

 private:
  enum class Transition { None, Enter, Exit };

  LayerMain* FindKnown(std::string_view layer) const;
  int StackIndexOf(const LayerMain* layer) const;
  void RemoveKnown(const LayerMain* layer);
  std::shared_ptr<const TextResource> EnterAnimationOf(const LayerMain& layer) const;
  std::shared_ptr<const TextResource> ExitAnimationOf(const LayerMain& layer) const;
  /// Starts a transition's animation and waits for its end; false when it could not start.
  bool StartTransition(Transition kind, const TextResource& animation, LayerMain& layer);
  void BeginTransition();
  void Continue();
  LayerMain* AddMadeLayer(engine::GameObject* copy, bool anim);
  float BottomOffsetOf(LayerMain& layer) const;

  static inline engine::Handle<LayerManager> sInstance;

  std::vector<engine::Handle<LayerMain>> mLayerStack;
  std::vector<std::string> mDeferredAddingLayerNames;
  std::vector<bool> mDeferredAddingLayerAnimates;
  std::vector<std::optional<Message>> mDeferredAddingLayerMessages;
  std::vector<engine::Handle<LayerMain>> mDisappearingLayers;
  std::vector<bool> mDisappearingLayersAnimates;
  engine::Handle<LayerMain> mCurrentLayer;
  bool mLayerAnimating = false;
  int mLayerToRemoveBegin = 0;
  int mLayerToRemoveEnd = 0;
  bool mIsAppPausing = false;
  int mBannerHeight = 0;
  std::shared_ptr<BannerLayoutAnimation> mBannerLayoutAnimation;

  // The transition waited for: which kind, its animation (owned by the driver while it runs),
  // how long it has run, and a number that tells a late end of an earlier one from its own.
  Transition mTransition = Transition::None;
  std::weak_ptr<UIAnimation> mTransitionAnimation;
  float mTransitionElapsed = 0.f;
  unsigned mTransitionId = 0;
  // The layer a running pop or close takes off the stack.
  engine::Handle<LayerMain> mLeavingLayer;
};

}  // namespace bubble
