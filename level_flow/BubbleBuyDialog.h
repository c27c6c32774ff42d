#pragma once
// The continue offer "BubbleBuyDialog", pushed with the launcher's purchase request when a level
// is lost.
// interim: the loss notice with one button "GiveUp" that returns to "Map"; buying five more
// moves for coins or for a rewarded video comes with the continue offers.
//
// A scene dialog; `info` is its text, set in the scene. Main thread only.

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

  void OnShow() override;
  /// Takes the offer of the push (the request's kind in arg1, its coin price in arg2).
  bool HandleMessage(const Message& msg) override;
  /// "GiveUp" returns to "Map".
  void OnClick(engine::GameObject* go) override;

  const Message& offer() const { return mOffer; }

 protected:
  /// The language key of the notice.
  virtual const char* TitleKey() const { return "BubbleBuy_OutOfMoves"; }

 private:
  Message mOffer;
  bool mLeaving = false;
};

}  // namespace bubble
