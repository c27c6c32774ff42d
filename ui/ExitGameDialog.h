#pragma once
// The confirmation the back key opens. Unlike the dialogs of the layer stack it is a panel of
// its own, so it opens over whatever the stack shows and the stack is not told about it.
// interim: the panel, its texts and its two buttons; the shared look of the app's shell
// dialogs comes with the settings and exit dialog work.
//
// A component on the panel's root object; its direct children carry the visible panel and are
// active only while it shows or closes. The yes and no buttons are bound to ExitGame and Close
// by the scene. Main thread only.

#include <memory>

#include "engine/Component.h"
#include "engine/Object.h"
#include "ui/TextResource.h"

namespace engine {
class Text;
}

namespace bubble {

class UIAnimation;

class ExitGameDialog : public engine::Component {
 public:
  // --- set in the scene ---
  engine::Handle<engine::Text> title, InfoText, YesText, NoText;
  std::shared_ptr<const TextResource> DialogDefaultEnterAnimation, DialogDefaultExitAnimation;
  /// Shown and not yet fully closed.
  bool DidShow = false;

  /// The confirmation of the running scene, or null.
  static ExitGameDialog* Instance() { return sInstance.get(); }

  void Awake() override;
  void OnDestroy() override;
  void Update() override;

  /// True when the confirmation is neither showing nor closing.
  bool CanShow() const { return !DidShow; }
  /// Shows the panel with its texts and its enter animation.
  void Show();
  /// Starts the exit animation; the panel is closed (and CanShow true again) when it ends.
  void Close();
  /// Quits the app.
  void ExitGame();

 private:
  void SetChildActive(bool enable);
  void InitContent();
  void OnHideAnimationEnd();

  static inline engine::Handle<ExitGameDialog> sInstance;
  bool mClosing = false;
  std::weak_ptr<UIAnimation> mHideAnimation;
};

}  // namespace bubble
