#pragma once
// One portrait of the settings dialog's scroller: its object is named by its portrait number
// ("1" to "6"), it shows a mark while picked, and it picks itself when the scroller holds it in
// the middle.

#include "engine/Component.h"
#include "engine/Object.h"
#include "ui/widgets/OneCenterScrollView.h"

namespace bubble {

class SettingDialog;

class HeadItem : public engine::Component, public OneCenterScrollView::IOneCenterScrollViewItem {
 public:
  /// Set by the settings dialog when it is created.
  engine::Handle<SettingDialog> SettingDialogRef;
  /// The mark of the picked portrait; may be absent.
  engine::Handle<engine::GameObject> chosenFlag;

  /// Shows or hides the mark.
  void ChooseIcon(bool state);
  /// Picks this portrait in the settings dialog.
  void OnScrollToCenter() override;
  /// The portrait number the object's name gives; 0 when the name is not a number.
  int IconNumber() const;

 private:
  bool reportedBadName_ = false;
};

}  // namespace bubble
