#pragma once
// The notice after an event's end reward: with state 1 the first prize won (the prize picture
// shows), with state 0 that nothing was won (the no-prize text shows); the launcher character
// beside it. "btn_ok" and "btn_close" close it. Used by the item-collect, boss and Christmas
// rewards:
//
//   RankingFirstDialog::Show(RankingFirstDialog::kFirstPrize);
//
// Made from the template "Layers/Prefab/Dialogs/RankingFirstDialog" by Show and destroyed when it
// closes. Main thread only.

#include <string_view>

#include "engine/Object.h"
#include "events/RolePicture.h"
#include "ui/layers/Dialog.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace bubble {

class RankingFirstDialog : public Dialog {
 public:
  static constexpr std::string_view PATH = "RankingFirstDialog";
  static constexpr int kNoPrize = 0;
  static constexpr int kFirstPrize = 1;

  // --- set in the template ---
  engine::Handle<engine::Text> okText, tipText, firstText;
  engine::Handle<engine::GameObject> prize;
  engine::Handle<engine::Image> emitter;
  RolePicture::Sprites roles;

  /// Opens the notice in a state; null (logged) without a layer stack.
  static RankingFirstDialog* Show(int state);

  void Fill(int state);
  void OnClick(engine::GameObject* go) override;
};

}  // namespace bubble
