#pragma once
// The base of every popup: a translucent layer with an opening sound, a click listener, a guard
// against double clicks, closing through the stack, and dark panels around a rectangle for
// guided steps.
//
// Dialogs made at run time come from the template "Layers/Prefab/Dialogs/" + class name; a
// dialog class declares `static constexpr std::string_view PATH` and a static Show that calls
// ShowDialog<Its>() and then hands over its own arguments:
//
//   class QuitGame : public Dialog {
//    public:
//     static constexpr std::string_view PATH = "QuitGame";
//     static QuitGame* Show() { return ShowDialog<QuitGame>(); }
//   };

#include <functional>
#include <string>
#include <string_view>

#include "engine/Log.h"
#include "engine/Math.h"
#include "ui/layers/LayerMain.h"
#include "ui/layers/LayerManager.h"

namespace engine {
class RectTransform;
}

namespace bubble {

class Dialog;

/// A click callback taking the dialog and the clicked object.
using OnDialogClickDelegate = std::function<void(Dialog*, engine::GameObject*)>;

class Dialog : public LayerMain {
 public:
  enum class MaskType { Top = 0, Bottom = 1, Left = 2, Right = 3 };

  static constexpr std::string_view kDialogPrefabDir = "Layers/Prefab/Dialogs/";
  static constexpr std::string_view kDefaultMaskColorText = "#99000000";

  /// Black at alpha 153 of 255.
  static engine::Color DEFAULT_MASK_COLOR();

  bool m_BanEscape = false;
  OnDialogClickDelegate listener;

  /// Plays "windows" after the base.
  void OnShow() override;
  /// Nothing while the stack refuses clicks; else "button", then the listener.
  void OnClick(engine::GameObject* go) override;
  bool IsOpaque() const override { return false; }
  bool IsDialog() const override { return true; }
  void OnBackPressed() override { Dismiss(); }
  /// Closes this dialog through the stack when it may take clicks: the top dialog pops, a
  /// dialog just below a translucent top closes itself and leaves the top one shown.
  virtual void Dismiss();

  void GetControl() { canClickButton = false; }
  void ReleaseControl() { canClickButton = true; }
  bool CanClickButton() const { return canClickButton; }

  /// A dark panel named "submask" covering one side of refRt's rectangle (widened by margin)
  /// inside the dialog's "mask" object (or the dialog). An empty colour text gives the default.
  engine::RectTransform* AddMask(engine::RectTransform* refRt, engine::Vec2 margin, MaskType maskType,
                                 const std::string& color = {});
  /// Panels on all four sides: refRt and its margin stay uncovered.
  void AddMaskAround(engine::RectTransform* refRt, engine::Vec2 margin, const std::string& color = {});

  /// The static Show of dialog class T: makes T's template known and pushes it, and sets its
  /// stack. Null (logged) without a layer stack or when the template holds no T. Throws the
  /// resource error of a missing template.
  template <class T>
  static T* ShowDialog() {
    LayerManager* gameMain = LayerManager::Instance();
    if (!gameMain) {
      engine::Log::Error("No layer stack to show ", T::PATH);
      return nullptr;
    }
    LayerMain* layer = gameMain->AddLayer(std::string(kDialogPrefabDir) + std::string(T::PATH), true);
    T* dialog = dynamic_cast<T*>(layer);
    if (!dialog) {
      engine::Log::Error("Template ", T::PATH, " does not hold its dialog class");
      return nullptr;
    }
    dialog->m_GameMain = gameMain;
    return dialog;
  }

 protected:
  bool canClickButton = false;
};

}  // namespace bubble
