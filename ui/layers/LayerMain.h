#pragma once
// The base of every layer of the layer stack: full-screen layers derive from it directly,
// dialogs through Dialog. It supplies the hooks the stack calls during a layer's life, wires
// every button of its tree to OnClick when it is created, gates clicks through the stack and
// moves itself for the advert banner when asked to.
//
// A layer is a component on the root object of its tree; the object's name is the layer's name.
// The stack (LayerManager) owns nothing: the layer's object lives in the scene under the stack's
// container, and the stack holds handles.

#include <memory>
#include <string_view>

#include "core/common/Message.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "ui/animation/TextResource.h"

namespace bubble {

class LayerManager;

class LayerMain : public engine::Component {
 public:
  /// The stack; set by the scene for scene layers and by a dialog's Show after AddLayer.
  engine::Handle<LayerManager> m_GameMain;
  /// The layer's own enter and exit animations and the one chained after its enter animation;
  /// null: the stack's defaults (enter, exit) or none.
  std::shared_ptr<const TextResource> m_EnterAnimation, m_ExitAnimation, m_NormalAnimation;
  /// Destroyed and forgotten by the stack when popped.
  bool m_DestroyOnClose = false;
  /// The stack moves this layer's bottom edge above the advert banner.
  bool m_BannerLayoutEnable = false;
  /// When not 0 (with m_BannerLayoutEnable), the layer rises this far itself instead.
  int m_OffsetYOnBanner = 0;
  bool sourceDataChanged = false;
  bool canEscape = false;
  /// The drawing order the stack gave it.
  int sortingOrder = 0;

  /// The creation hook: wires every button of the tree to OnClick. Subclasses that override it
  /// call it first.
  void Awake() override;

  // --- hooks called by the stack ---
  virtual void OnShow() {}
  virtual void OnTranslucentShow() {}
  virtual void OnEnterAnimationEnd() {}
  virtual void OnExitAnimationStart() {}
  virtual void OnHide() {}
  virtual void OnTranslucentHide() {}
  virtual void OnAppResume(float /*pauseDuration*/) {}
  virtual void OnAppPause() {}
  /// Whether the stack lets this layer take clicks now.
  virtual bool CanClick();
  /// A wired button was clicked (after its click animation): plays "button".
  virtual void OnClick(engine::GameObject* go);
  /// A message handed with a push; true stops the dispatch.
  virtual bool HandleMessage(const Message& /*msg*/) { return false; }
  virtual bool IsOpaque() const { return true; }
  virtual bool IsDialog() const { return false; }
  /// Pops the top layer of the stack.
  virtual void OnBackPressed();
  /// With m_OffsetYOnBanner set, rises by it while a banner shows and returns true; else false
  /// (the stack moves the layer).
  virtual bool OnBannerChange(int bannerHeight);

  // --- shorthands to the stack (nothing without one) ---
  void PushLayer(std::string_view layer);
  void PopLayer();
  void PopToLayer(std::string_view layer);
  /// The object's own active flag.
  bool IsVisible() const;
  bool IsAppPausing() const;

  const std::string& name() const { return gameObject()->name(); }
};

}  // namespace bubble
