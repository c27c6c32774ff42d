#pragma once
// The confirmation that the back key opens before the app quits. Unlike the dialogs it is no
// layer of the stack but a panel of its own, drawn above every layer, so it opens over whatever
// the stack shows; the stack is not told about it (its busy flag, current layer and click gate
// stay as they are).
//
// A component on the root of its template ("Layers/Prefab/Dialogs/ExitGameDialog"); the root's
// direct children carry the visible panel and are active only while it is shown or closing. Its
// "Yes" button quits the app, its "No" button closes it. Closed -> shown (Show) -> closing (exit
// animation, DidShow still true) -> closed.

#include <memory>
#include <string_view>

#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {
class Text;
class World;
}  // namespace engine

namespace bubble {

class TextResource;
class UIAnimation;

class ExitGameDialog : public engine::Component {
 public:
  static constexpr std::string_view PATH = "ExitGameDialog";
  /// Drawing order of the confirmation's canvas: above every layer the stack can push.
  static constexpr int kSortingOrder = 32000;

  /// The confirmation of the scene; null when none was made.
  static ExitGameDialog* Instance() { return sInstance.get(); }
  /// Makes the confirmation, closed, from its template under `parent` (the scene's canvas).
  /// Throws the resource error of a missing template.
  static ExitGameDialog* Create(engine::World& world, engine::GameObject* parent);
  /// The back key's only effect, on its release: shows the confirmation unless it is shown or
  /// still closing.
  static void OnBackKey();

  // --- set in the template ---
  engine::Handle<engine::Text> title, InfoText, YesText, NoText;
  std::shared_ptr<const TextResource> DialogDefaultEnterAnimation, DialogDefaultExitAnimation;
  /// Shown and not yet fully closed.
  bool DidShow = false;

  /// Registers the confirmation, gives it its own canvas and wires "Yes" and "No".
  void Awake() override;
  void OnDestroy() override;

  void Show();
  bool CanShow() const { return !DidShow; }
  /// Starts the exit animation; the panel hides when it ends. Nothing unless shown.
  void Close();
  /// Asks the app to quit.
  void ExitGame();

  void SetChildActive(bool enable);
  void InitContent();
  void BeginShowAni();
  void OnEnterAnimationEnd(UIAnimation& /*anim*/) {}
  void BeginHideAni();
  void OnHideAnimationEnd(UIAnimation& anim);

 private:
  static inline engine::Handle<ExitGameDialog> sInstance;
  std::weak_ptr<UIAnimation> enterAnimation_;
  bool closing_ = false;
};

}  // namespace bubble
