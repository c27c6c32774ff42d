#pragma once
// A small dialog of the interface sample: its "Open" button shows the notice dialog on top,
// "Close" and "Ok" close it. Two templates carry it: "SampleDialog" and "SampleNoticeDialog".

#include <string_view>

#include "ui/layers/Dialog.h"

namespace bubble {

class SampleDialog : public Dialog {
 public:
  static constexpr std::string_view PATH = "SampleDialog";
  static constexpr std::string_view NOTICE_PATH = "SampleNoticeDialog";

  static SampleDialog* Show() { return ShowDialog<SampleDialog>(); }
  /// Shows the notice template, which carries the same class.
  static SampleDialog* ShowNotice();

  void OnClick(engine::GameObject* go) override;

  int clicks = 0;
};

}  // namespace bubble
