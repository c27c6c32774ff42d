/*
 * Connects the screens around a level, from the pre-level dialog through tips, guides and offers
 * to the win screen, with the JSON templates that describe them. Register hands the shared
 * registry one reader per class that has template fields; a reader runs later, when a template
 * with that class is built, and copies its values and object references into the component. The
 * helpers for arrays, colours and tip fields keep the readers alike and hold no state of their
 * own. Registration has to come before AddSceneDialogs, which builds dialogs from those templates.
 */
#include "level_flow/LevelFlowComponents.h"

#include <string>

#include <nlohmann/json.hpp>

#include "engine/Button.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Animator.h"
#include "engine/ParticleSystem.h"
#include "engine/Sprite.h"
#include "engine/TemplateFields.h"
#include "engine/Text.h"
#include "level_flow/BrushTipsDialog.h"
#include "level_flow/BubbleBuyDialog.h"
#include "level_flow/CompleteWindow.h"
#include "level_flow/CompleteWindowAnimationEvent.h"
#include "level_flow/DropTipDialog.h"
#include "level_flow/FailedDialog.h"
#include "level_flow/GameInfoDialog.h"
#include "level_flow/GameSettingDialog.h"
#include "level_flow/GetInGameDialog.h"
#include "level_flow/HPBuyDialog.h"
#include "level_flow/HPController.h"
#include "level_flow/LevelRewardDialog.h"
#include "level_flow/NormalTipDialog.h"
#include "level_flow/ObstacleGuideBook.h"
#include "level_flow/ObstacleGuideDialog.h"
#include "level_flow/ObstacleTipDialog.h"
#include "level_flow/ObstacleTipItem.h"
#include "level_flow/ParticleHandler.h"
#include "level_flow/ParticleTriggerHandler.h"
#include "level_flow/QuitGame.h"
#include "level_flow/RestartGame.h"
#include "level_flow/WinningStopDialog.h"
#include "economy/RecommendItem.h"
#include "ui/UiComponents.h"
#include "ui/widgets/ScrollNumber.h"
#include "ui/dialogs/ShellDialogs.h"

namespace bubble {
namespace {

using engine::GameObject;
using engine::Image;
using engine::TemplateContext;
using engine::Text;
using engine::TemplateFields::ReadRef;
using engine::TemplateFields::ReadRefs;
using nlohmann::json;

// Fixed-size arrays of references: extra paths are ignored, missing ones stay null.
template <class T, std::size_t N>
void ReadRefArray(std::array<engine::Handle<T>, N>& out, const json& f, const char* key, const TemplateContext& ctx) {
  // All references are read into a list first, because the template may hold more or fewer of them
  // than the class has slots.
  const std::vector<engine::Handle<T>> refs = ReadRefs<T>(f, key, ctx);
  // Position decides the slot. With three slots and two references, slots 0 and 1 are set and slot
  // 2 stays null, so users of the array have to test each handle.
  for (std::size_t i = 0; i < N && i < refs.size(); ++i) out[i] = refs[i];
}

// A fixed list of sprites from an array of paths: extra paths are ignored, missing ones stay null.
template <std::size_t N>
void ReadSprites(std::array<std::shared_ptr<engine::Sprite>, N>& out, const json& f, const char* key) {
  // Checked before at(), which throws on an absent key; a value of another type is skipped in the
  // same way.
  if (!f.contains(key) || !f.at(key).is_array()) return;
  const json& paths = f.at(key);
  for (std::size_t i = 0; i < N && i < paths.size(); ++i) out[i] = UiComponents::ReadSprite(paths.at(i));
}

// Builds one DescriptionItem per row, in template order. An absent list gives an empty vector,
// which the caller assigns over whatever the dialog held before.
std::vector<DescriptionItem> ReadDescriptionItems(const json& f, const TemplateContext& ctx) {
  std::vector<DescriptionItem> items;
  if (!f.contains("descItems")) return items;
  for (const json& row : f.at("descItems")) {
    DescriptionItem item;
    // The keys are looked up in the row and not in the dialog's own fields, while the context is
    // still that of the whole template.
    item.descText = ReadRef<engine::Text>(row, "descText", ctx);
    item.gameObjects = ReadRefs<GameObject>(row, "gameObjects", ctx);
    // The item is moved, so its list of handles is handed over and not copied; the local is not
    // used afterwards.
    items.push_back(std::move(item));
  }
  return items;
}

// Mixes three shapes of field: single references, fixed arrays whose size the class sets, and the
// open-ended description rows. A new field needs the reader that fits its member's type.
void RegisterGetInGameDialog(engine::ComponentRegistry& r) {
  r.Register<GetInGameDialog>("GetInGameDialog", [](GetInGameDialog& d, const json& f, const TemplateContext& ctx) {
    UiComponents::ReadLayerFields(d, f);
    d.levelText = ReadRef<engine::Text>(f, "levelText", ctx);
    d.challengeImage = ReadRef<GameObject>(f, "challengeImage", ctx);
    d.passRateText = ReadRef<engine::Text>(f, "passRateText", ctx);
    d.hardText = ReadRef<engine::Text>(f, "hardText", ctx);
    d.christmasText = ReadRef<engine::Text>(f, "christmasText", ctx);
    d.recordTag = ReadRef<GameObject>(f, "recordTag", ctx);
    d.stars = ReadRef<GameObject>(f, "stars", ctx);
    d.winningBuff = ReadRef<GameObject>(f, "winningBuff", ctx);
    d.descItems = ReadDescriptionItems(f, ctx);
    d.startBtn = ReadRef<GameObject>(f, "startBtn", ctx);
    // Both fixed arrays match by position, so reordering the paths in the template changes which
    // object each index means.
    ReadRefArray(d.startBtnPos, f, "startBtnPos", ctx);
    ReadRefArray(d.boosterSlots, f, "boosterSlots", ctx);
  });
}

void RegisterGameInfoDialog(engine::ComponentRegistry& r) {
  r.Register<GameInfoDialog>("GameInfoDialog", [](GameInfoDialog& d, const json& f, const TemplateContext& ctx) {
    UiComponents::ReadLayerFields(d, f);
    d.body = ReadRef<GameObject>(f, "body", ctx);
    d.image = ReadRef<engine::Image>(f, "image", ctx);
    // Paths past the end of the array are dropped without a message, so adding a picture means
    // enlarging the member as well as the template list.
    ReadSprites(d.sprites, f, "sprites");
    d.target = ReadRef<engine::Text>(f, "target", ctx);
    d.hardTag = ReadRef<GameObject>(f, "hardTag", ctx);
    d.passRateText = ReadRef<engine::Text>(f, "passRateText", ctx);
    d.hardText = ReadRef<engine::Text>(f, "hardText", ctx);
  });
}

// Reads red, green, blue and an optional alpha: [1, 0.5, 0] becomes an opaque colour with alpha 1,
// while a fourth number replaces that 1. Fewer than three entries make at() throw, so a caller has
// to check that the colour is present at all.
engine::Color ReadColor(const json& v) {
  return {v.at(0).get<float>(), v.at(1).get<float>(), v.at(2).get<float>(), v.size() > 3 ? v.at(3).get<float>() : 1.f};
}

// Takes the base class by reference, so that dialogs derived from NormalTipDialog can reuse it
// before reading what they add. A field put here is read for all of them.
void ReadTipFields(NormalTipDialog& d, const json& f, const TemplateContext& ctx) {
  UiComponents::ReadLayerFields(d, f);
  d.okText = ReadRef<engine::Text>(f, "okText", ctx);
  d.descriptionText = ReadRef<engine::Text>(f, "descriptionText", ctx);
}

void RegisterTips(engine::ComponentRegistry& r) {
  // The plain tip adds nothing of its own, so the shared reader is registered directly.
  r.Register<NormalTipDialog>("NormalTipDialog", ReadTipFields);
  r.Register<BrushTipsDialog>("BrushTipsDialog", [](BrushTipsDialog& d, const json& f, const TemplateContext& ctx) {
    // Fills the inherited fields, layer fields included; only the title is left for this reader.
    ReadTipFields(d, f, ctx);
    d.titleText = ReadRef<engine::Text>(f, "titleText", ctx);
  });
  // Reads no layer fields, unlike the other tips, so layer settings placed in this template's
  // fields are not picked up here.
  r.Register<DropTipDialog>("DropTipDialog", [](DropTipDialog& d, const json& f, const TemplateContext& ctx) {
    d.tipText = ReadRef<engine::Text>(f, "tipText", ctx);
    d.tipOutline = ReadRef<engine::Text>(f, "tipOutline", ctx);
    // The colours are replaced one by one: a list shorter than the array changes only its first
    // entries, and the others keep the defaults of the class.
    if (f.contains("tipColors"))
      for (std::size_t i = 0; i < d.tipColors.size() && i < f.at("tipColors").size(); ++i)
        d.tipColors[i] = ReadColor(f.at("tipColors").at(i));
    // Guarded because ReadColor has no fallback; without the key the class default stays.
    if (f.contains("shotsLeftColor")) d.shotsLeftColor = ReadColor(f.at("shotsLeftColor"));
    ReadRefArray(d.tipImgs, f, "tipImgs", ctx);
  });
  r.Register<LevelRewardDialog>("LevelRewardDialog", [](LevelRewardDialog& d, const json& f, const TemplateContext& ctx) {
    UiComponents::ReadLayerFields(d, f);
    d.content = ReadRef<engine::Text>(f, "content", ctx);
  });
}

void RegisterGuides(engine::ComponentRegistry& r) {
  r.Register<ObstacleGuideDialog>("ObstacleGuideDialog", [](ObstacleGuideDialog& d, const json& f, const TemplateContext& ctx) {
    UiComponents::ReadLayerFields(d, f);
    d.guideBook = ReadRef<GameObject>(f, "guideBook", ctx);
    d.exitBtn = ReadRef<GameObject>(f, "exitBtn", ctx);
  });
  // The book is an object inside the guide and not a layer, so it reads its own list and no layer
  // fields. The list may have any length, including none.
  r.Register<ObstacleGuideBook>("ObstacleGuideBook", [](ObstacleGuideBook& b, const json& f, const TemplateContext& ctx) {
    b.delayObjs = ReadRefs<GameObject>(f, "delayObjs", ctx);
  });
  r.Register<ObstacleTipDialog>("ObstacleTipDialog", [](ObstacleTipDialog& d, const json& f, const TemplateContext& ctx) {
    UiComponents::ReadLayerFields(d, f);
    d.title = ReadRef<engine::Text>(f, "title", ctx);
    d.content = ReadRef<GameObject>(f, "content", ctx);
    // The default height from the class stands unless the template gives a number; a value that is
    // no number throws.
    d.itemHeight = f.value("itemHeight", d.itemHeight);
  });
  // One row of a list, not a layer: only its own three references are read.
  r.Register<ObstacleTipItem>("ObstacleTipItem", [](ObstacleTipItem& item, const json& f, const TemplateContext& ctx) {
    item.icon = ReadRef<engine::Image>(f, "icon", ctx);
    item.title = ReadRef<engine::Text>(f, "title", ctx);
    item.description = ReadRef<engine::Text>(f, "description", ctx);
  });
}

// LevelEndDialogs registers the offers under the same names with the same keys, so the two readers
// have to be changed together.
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
    // Uses the template-field reader and not the local ReadColor, because it takes a key and a
    // fallback: an absent colour leaves the one the class set.
    d.canShadowColor = engine::TemplateFields::ReadColor(f, "canShadowColor", d.canShadowColor);
    d.cannotShadowColor = engine::TemplateFields::ReadColor(f, "cannotShadowColor", d.cannotShadowColor);
    d.dialogTitle = ReadRef<Text>(f, "dialogTitle", ctx);
  });
  r.Register<WinningStopDialog>("WinningStopDialog", [](WinningStopDialog& d, const json& f, const TemplateContext& ctx) {
    UiComponents::ReadLayerFields(d, f);
    d.dialogTitle = ReadRef<Text>(f, "dialogTitle", ctx);
    d.descriptionTitle = ReadRef<Text>(f, "descriptionTitle", ctx);
    d.descriptionText = ReadRef<Text>(f, "descriptionText", ctx);
    d.stopTipText = ReadRef<Text>(f, "stopTipText", ctx);
    d.tipImage = ReadRef<Image>(f, "tipImage", ctx);
    // The member's size limits how many tips are read, and their order in the template is the
    // index they are shown by.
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
    // The present member value serves as the default, so a template without "state" leaves the
    // class's own initial value.
    d.state = f.value("state", d.state);
  });
  // The registered name is that of the class; the key texts may stay the same as in FailedDialog,
  // since each reader sees only the fields of its own component.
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

// The dialog and the widget are registered together but not linked by any field: at run time the
// dialog finds the widget through HPController::Instance.
void RegisterLives(engine::ComponentRegistry& r) {
  r.Register<HPBuyDialog>("HPBuyDialog", [](HPBuyDialog& d, const json& f, const TemplateContext& ctx) {
    UiComponents::ReadLayerFields(d, f);
    d.titleImg = ReadRef<Image>(f, "titleImg", ctx);
    d.description = ReadRef<Text>(f, "description", ctx);
    d.descriptionTitleImg = ReadRef<Image>(f, "descriptionTitleImg", ctx);
  });
  r.Register<HPController>("HPController", [](HPController& w, const json& f, const TemplateContext& ctx) {
    w.hpText = ReadRef<Text>(f, "hpText", ctx);
    w.timerText = ReadRef<Text>(f, "timerText", ctx);
    w.hpReduceAnimator = ReadRef<GameObject>(f, "hpReduceAnimator", ctx);
    // The widget is no layer: its own button calls it.
    if (engine::Button* add = ReadRef<engine::Button>(f, "buyButton", ctx).get()) {
      // Captures a handle because the listener belongs to the button and can be called after the
      // widget is gone; a raw reference would then dangle.
      engine::Handle<HPController> widget(&w);
      // A listener is added each time a widget is read from a template, so each widget answers its
      // own button.
      add->onClick().AddListener([widget] {
        if (HPController* lives = widget.get()) lives->OnBuyHPClick();
      });
    }
  });
}

// Registers the win screen and the helper components its templates can use. The screen has the
// longest field list here, and the keys equal the member names, which makes a mismatch easy to
// spot.
void RegisterWinScreen(engine::ComponentRegistry& r) {
  using engine::ParticleSystem;
  r.Register<CompleteWindow>("CompleteWindow", [](CompleteWindow& w, const json& f, const TemplateContext& ctx) {
    UiComponents::ReadLayerFields(w, f);
    // A fixed array, because the class sets the number of stars; the particle lists below are
    // vectors and take as many entries as the template holds.
    ReadRefArray(w.stars, f, "stars", ctx);
    w.progress1 = ReadRef<GameObject>(f, "progress1", ctx);
    w.progress2 = ReadRef<GameObject>(f, "progress2", ctx);
    w.progressBar1 = ReadRef<Image>(f, "progressBar1", ctx);
    w.progressBar2 = ReadRef<Image>(f, "progressBar2", ctx);
    w.character = ReadRef<GameObject>(f, "character", ctx);
    w.starParticles = ReadRefs<ParticleSystem>(f, "starParticles", ctx);
    w.pointsParticles = ReadRefs<ParticleSystem>(f, "pointsParticles", ctx);
    w.bodyAnimator = ReadRef<engine::Animator>(f, "bodyAnimator", ctx);
    w.recommendItem = ReadRef<RecommendItem>(f, "recommendItem", ctx);
    w.buffImage = ReadRef<GameObject>(f, "buffImage", ctx);
    w.score = ReadRef<Text>(f, "score", ctx);
    w.signet = ReadRef<Text>(f, "signet", ctx);
    w.dialogMask = ReadRef<GameObject>(f, "dialogMask", ctx);
    w.characterContainer = ReadRef<GameObject>(f, "characterContainer", ctx);
    w.treasureEffect = ReadRef<GameObject>(f, "treasureEffect", ctx);
    // The key is compared as text, so its spelling has to match the templates exactly; renaming
    // the member alone is harmless, changing the string is not.
    w.newRecoreObject = ReadRef<GameObject>(f, "newRecoreObject", ctx);
    w.scrollNumber = ReadRef<ScrollNumber>(f, "scrollNumber", ctx);
    w.victory = ReadRef<GameObject>(f, "victory", ctx);
    w.piggyAnimator = ReadRef<engine::Animator>(f, "piggyAnimator", ctx);
    w.snowflakeCount = ReadRef<Text>(f, "snowflakeCount", ctx);
    w.donutsCount = ReadRef<GameObject>(f, "donutsCount", ctx);
    // The two coin arrays are filled separately, so one may be complete while the other has null
    // slots.
    ReadRefArray(w.coinParticles1, f, "coinParticles1", ctx);
    ReadRefArray(w.coinParticles2, f, "coinParticles2", ctx);
    w.bankJewelText = ReadRef<Text>(f, "bankJewelText", ctx);
  });
  // Registered without a reader, as are the two particle handlers: templates can place them, but
  // no values are read for them here.
  r.Register<CompleteWindowAnimationEvent>("CompleteWindowAnimationEvent");
  r.Register<ParticleTriggerHandler>("ParticleTriggerHandler");
  r.Register<ParticleHandler>("ParticleHandler");
}

}  // namespace

// The order of the groups does not matter, since each call only adds names and builds nothing. A
// new screen needs its own entry in one of the helpers, and a new helper has to be called from
// here.
void LevelFlowComponents::Register() {
  engine::ComponentRegistry& r = engine::ComponentRegistry::Shared();
  r.Register<GameSettingDialog>("GameSettingDialog", [](GameSettingDialog& d, const json& f, const TemplateContext& ctx) {
    // The settings fields are read by the reader in ShellDialogs, so changes to them belong there;
    // only the restart button is added for the dialog used in a level.
    ShellDialogs::ReadSettingFields(d, f, ctx);
    d.restartBtn = ReadRef<GameObject>(f, "restartBtn", ctx);
  });
  RegisterGetInGameDialog(r);
  RegisterGameInfoDialog(r);
  RegisterTips(r);
  RegisterGuides(r);
  RegisterOffers(r);
  RegisterResults(r);
  RegisterLives(r);
  RegisterWinScreen(r);
}

// Adds the dialogs one at a time in the order of kSceneDialogs. The manager is borrowed for the
// call and not kept here.
void LevelFlowComponents::AddSceneDialogs(LayerManager& manager) {
  for (std::string_view name : kSceneDialogs) ShellDialogs::AddSceneDialog(manager, name);
}

}  // namespace bubble
