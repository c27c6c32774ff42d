#pragma once
// The continue offer "BubbleBuyDialog", pushed with the launcher's purchase request when a level
// is lost: "Video" plays a rewarded video for five more moves, "GiveUp" ends the level (with the
// end-of-level advert chance) and returns to "Map".
// interim: the loss notice with the video and give-up buttons; buying five more moves for coins
// and the video cool-down come with the continue offers.
//
// A scene dialog; `info` and `videoButton` are set in the scene. Main thread only.

#include "core/common/Message.h"
#include "engine/Object.h"
#include "ui/layers/Dialog.h"

namespace engine {
class Text;
}

namespace bubble {

class BubbleBuyDialog : public Dialog {
 public:
  /// Video continues left in this level; the level set-up sets it to 1.
  static inline int remainVideoCount = 1;

  engine::Handle<engine::Text> info;
  engine::Handle<engine::GameObject> videoButton;

  void OnShow() override;
  /// Takes the offer of the push (the request's kind in arg1, its coin price in arg2).
  bool HandleMessage(const Message& msg) override;
  /// "Video" plays a rewarded video (or says none is ready); "GiveUp" leaves for "Map".
  void OnClick(engine::GameObject* go) override;

  const Message& offer() const { return mOffer; }
  /// Whether the video button shows: by the A/B mode, only while videos are left, or always.
  static bool VideoOffered();

 protected:
  /// The language key of the notice.
  virtual const char* TitleKey() const { return "BubbleBuy_OutOfMoves"; }

 private:
  void WatchVideo();
  void ContinueAfterVideo();

  Message mOffer;
  bool mLeaving = false;
};

}  // namespace bubble
