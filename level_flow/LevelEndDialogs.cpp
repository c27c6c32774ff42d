/*
 * Tells the shared component registry how the level-end dialogs and the lives widget are filled
 * from JSON templates. Each class is registered under a name together with a function that copies
 * the template's fields into the object, resolving references through the template context. Names
 * and keys are matched as text, so they have to equal what the templates hold. Register has to run
 * before a template using these classes is built, and therefore before AddSceneDialogs.
 */
#include "level_flow/LevelEndDialogs.h"

#include <cstddef>
#include <memory>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/Button.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Sprite.h"
#include "engine/TemplateFields.h"
#include "engine/Text.h"
#include "level_flow/BubbleBuyDialog.h"
#include "level_flow/FailedDialog.h"
#include "level_flow/HPBuyDialog.h"
#include "level_flow/HPController.h"
#include "level_flow/QuitGame.h"
#include "level_flow/RestartGame.h"
#include "level_flow/WinningStopDialog.h"
#include "ui/dialogs/ShellDialogs.h"
#include "ui/UiComponents.h"

namespace bubble {
namespace {

using engine::GameObject;
using engine::Image;
using engine::TemplateContext;
using engine::Text;
using engine::TemplateFields::ReadRef;
using nlohmann::json;

// A fixed list of sprites from an array of paths: extra paths are ignored, missing ones stay null.
template <std::size_t N>
void ReadSprites(std::array<std::shared_ptr<engine::Sprite>, N>& out, const json& f, const char* key) {
  // An absent key and a value that is no array are treated alike: the sprites stay as they were
  // and nothing is thrown, whereas at() alone would throw on an absent key.
  if (!f.contains(key) || !f.at(key).is_array()) return;
  const json& paths = f.at(key);
  for (std::size_t i = 0; i < N && i < paths.size(); ++i) out[i] = UiComponents::ReadSprite(paths.at(i));
}

// LevelFlowComponents registers the same dialog names in the same shared registry, so a field
// added to a reader here belongs in its counterpart there too.
void RegisterOffers(engine::ComponentRegistry& r) {
  r.Register<BubbleBuyDialog>("BubbleBuyDialog", [](BubbleBuyDialog& d, const json& f, const TemplateContext& ctx) {
    UiComponents::ReadLayerFields(d, f);
    ReadSprites(d.bubbleImages, f, "bubbleImages");
    d.descriptionTitle = ReadRef<Text>(f, "descriptionTitle", ctx);
    d.descriptionText = ReadRef<Text>(f, "descriptionText", ctx);
    d.bubbleImg = ReadRef<Image>(f, "bubbleImg", ctx);
    d.priceText = ReadRef<Text>(f, "priceText", ctx);
    d.videoBtn = ReadRef<GameObject>(f, "videoBtn", ctx);
    ReadSprites(d.videoBtnImages, f, "videoBtnImages");
    d.videoBtnText = ReadRef<Text>(f, "videoBtnText", ctx);
    // The colour the object already holds is passed as the fallback, so the default in the class
    // stands when the template gives none.
    d.canShadowColor = UiComponents::ReadColor(f, "canShadowColor", d.canShadowColor);
    d.cannotShadowColor = UiComponents::ReadColor(f, "cannotShadowColor", d.cannotShadowColor);
    d.dialogTitle = ReadRef<Text>(f, "dialogTitle", ctx);
  });
  r.Register<WinningStopDialog>("WinningStopDialog", [](WinningStopDialog& d, const json& f, const TemplateContext& ctx) {
    UiComponents::ReadLayerFields(d, f);
    d.dialogTitle = ReadRef<Text>(f, "dialogTitle", ctx);
    d.descriptionTitle = ReadRef<Text>(f, "descriptionTitle", ctx);
    d.descriptionText = ReadRef<Text>(f, "descriptionText", ctx);
    d.stopTipText = ReadRef<Text>(f, "stopTipText", ctx);
    d.tipImage = ReadRef<Image>(f, "tipImage", ctx);
    // The array length comes from the dialog's own member, so a longer list in the template needs
    // a larger array in the class first.
    ReadSprites(d.tipImages, f, "tipImages");
    d.shine = ReadRef<GameObject>(f, "shine", ctx);
    d.parentObj = ReadRef<GameObject>(f, "parentObj", ctx);
    d.videoBtnText = ReadRef<Text>(f, "videoBtnText", ctx);
    d.videoBtn = ReadRef<GameObject>(f, "videoBtn", ctx);
  });
}

void RegisterResults(engine::ComponentRegistry& r) {
  r.Register<FailedDialog>("FailedDialog", [](FailedDialog& d, const json& f, const TemplateContext& ctx) {
    UiComponents::ReadLayerFields(d, f);
    d.skillTips = ReadRef<GameObject>(f, "skillTips", ctx);
    d.description = ReadRef<Text>(f, "description", ctx);
    d.skillDescription = ReadRef<Text>(f, "skillDescription", ctx);
    // value() returns the member's present value when the key is absent, but throws if the key
    // holds a type that cannot be converted.
    d.state = f.value("state", d.state);
  });
  // This is the class name that templates refer to; the layer pushed on the stack is called
  // "QuitGameDialog" in kSceneDialogs. RestartGame and "RestartGameDialog" differ in the same way,
  // so the two kinds of name cannot be swapped.
  r.Register<QuitGame>("QuitGame", [](QuitGame& d, const json& f, const TemplateContext& ctx) {
    UiComponents::ReadLayerFields(d, f);
    d.dialogTitle = ReadRef<Text>(f, "dialogTitle", ctx);
    d.description = ReadRef<Text>(f, "description", ctx);
    d.hpDescription = ReadRef<Text>(f, "hpDescription", ctx);
    d.restartBtn = ReadRef<GameObject>(f, "restartBtn", ctx);
    d.state = f.value("state", d.state);
  });
  r.Register<RestartGame>("RestartGame", [](RestartGame& d, const json& f, const TemplateContext& ctx) {
    UiComponents::ReadLayerFields(d, f);
    d.dialogTitle = ReadRef<Text>(f, "dialogTitle", ctx);
    d.description = ReadRef<Text>(f, "description", ctx);
    d.hpDescription = ReadRef<Text>(f, "hpDescription", ctx);
  });
}

void RegisterLives(engine::ComponentRegistry& r) {
  r.Register<HPBuyDialog>("HPBuyDialog", [](HPBuyDialog& d, const json& f, const TemplateContext& ctx) {
    UiComponents::ReadLayerFields(d, f);
    d.titleImg = ReadRef<Image>(f, "titleImg", ctx);
    d.description = ReadRef<Text>(f, "description", ctx);
    d.descriptionTitleImg = ReadRef<Image>(f, "descriptionTitleImg", ctx);
  });
  // The widget is a plain component, so no layer fields are read for it, unlike the dialogs.
  r.Register<HPController>("HPController", [](HPController& w, const json& f, const TemplateContext& ctx) {
    w.hpText = ReadRef<Text>(f, "hpText", ctx);
    w.timerText = ReadRef<Text>(f, "timerText", ctx);
    w.hpReduceAnimator = ReadRef<GameObject>(f, "hpReduceAnimator", ctx);
    // The widget is no layer: its own button calls it.
    if (engine::Button* add = ReadRef<engine::Button>(f, "buyButton", ctx).get()) {
      // The listener holds a handle and not the reference w: the button may outlive the widget,
      // and a click then finds null and does nothing. The button itself is not kept in the widget,
      // and a template without one simply gets no listener.
      engine::Handle<HPController> widget(&w);
      add->onClick().AddListener([widget] {
        if (HPController* lives = widget.get()) lives->OnBuyHPClick();
      });
    }
  });
}

}  // namespace

void LevelEndDialogs::Register() {
  // The registry is shared by the whole program, so what is registered here also serves templates
  // built elsewhere.
  engine::ComponentRegistry& r = engine::ComponentRegistry::Shared();
  RegisterOffers(r);
  RegisterResults(r);
  RegisterLives(r);
}

// The dialogs are built from templates on this call, so a class not yet registered would not be
// known to them.
void LevelEndDialogs::AddSceneDialogs(LayerManager& manager) { ShellDialogs::AddDialogs(manager, kSceneDialogs); }

}  // namespace bubble
