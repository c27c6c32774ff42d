/*
 * Connects the dialog classes to their JSON templates and puts ready-made copies into a layer
 * stack. For each class name a reader is registered that copies template fields into a new
 * component. References are resolved through the TemplateContext, while plain values keep the
 * member's default when the key is absent. Registration has to come before any template using
 * these classes is instantiated, so RegisterComponents precedes AddSceneDialogs.
 */
#include "ui/dialogs/ShellDialogs.h"

#include <string>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/Button.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Graphic.h"
#include "engine/GridLayoutGroup.h"
#include "engine/InputField.h"
#include "engine/Log.h"
#include "engine/Mask.h"
#include "engine/ScrollRect.h"
#include "engine/TemplateFields.h"
#include "engine/TemplateLoader.h"
#include "engine/Text.h"
#include "engine/Toggle.h"
#include "engine/World.h"
#include "ui/UiComponents.h"
#include "ui/animation/TextResource.h"
#include "ui/dialogs/ExitGameDialog.h"
#include "ui/dialogs/HeadItem.h"
#include "ui/dialogs/LanguageDialog.h"
#include "ui/dialogs/PrivacyInfoDialog.h"
#include "ui/dialogs/RatingDialog.h"
#include "ui/dialogs/SettingDialog.h"
#include "ui/dialogs/StarChanging.h"
#include "ui/dialogs/StarClickHandler.h"
#include "ui/dialogs/UpdateGameDialog.h"
#include "ui/dialogs/UpdateSuccessDialog.h"
#include "ui/layers/Dialog.h"
#include "ui/layers/LayerManager.h"
#include "ui/layers/SceneUtil.h"
#include "ui/widgets/LanguageLabel.h"
#include "ui/widgets/OneCenterScrollView.h"
#include "ui/widgets/SlideButton.h"

namespace bubble {

using engine::ComponentRegistry;
using engine::TemplateContext;
using nlohmann::json;

namespace {

using engine::TemplateFields::ReadVec2;

using engine::TemplateFields::ReadRef;

using engine::TemplateFields::ReadRefs;

// An absent key or a value that is not a string means no animation and is not logged. A file that
// fails to load is logged and also gives null, so one bad animation does not stop the whole
// template from loading.
std::shared_ptr<const TextResource> ReadAnimation(const json& f, const char* key) {
  if (!f.contains(key) || !f.at(key).is_string()) return nullptr;
  const std::string path = f.at(key).get<std::string>();
  try {
    return TextResource::Load(path);
  } catch (const std::exception& e) {
    engine::Log::Error("Animation ", path, " not loaded: ", e.what());
    return nullptr;
  }
}


}  // namespace

// The portraits are not read here: SettingDialog::Awake collects them from the tree under
// `content`, so that reference has to be set before Awake for them to be found.
void ShellDialogs::ReadSettingFields(SettingDialog& d, const json& f, const TemplateContext& ctx) {
  UiComponents::ReadLayerFields(d, f);
  d.OneCenterScrollViewRef = ReadRef<OneCenterScrollView>(f, "OneCenterScrollViewRef", ctx);
  d.bgmButton = ReadRef<SlideButton>(f, "bgmButton", ctx);
  d.soundButton = ReadRef<SlideButton>(f, "soundButton", ctx);
  d.content = ReadRef<engine::GameObject>(f, "content", ctx);
  d.field = ReadRef<engine::InputField>(f, "field", ctx);
  d.dialogTitle = ReadRef<engine::Text>(f, "dialogTitle", ctx);
  d.tipText = ReadRef<engine::Text>(f, "tipText", ctx);
  // Passing the current value as the default keeps it when the key is absent. A key that holds
  // something other than a string makes the JSON library throw.
  d.desURL = f.value("desURL", d.desURL);
}

namespace {

// A template because the two update dialogs are separate types with the same field names; T needs
// `title`, `Des` and `UpdateButtonText`, and must be a layer that ReadLayerFields accepts.
template <class T>
void ReadUpdateFields(T& d, const json& f, const TemplateContext& ctx) {
  UiComponents::ReadLayerFields(d, f);
  d.title = ReadRef<engine::Text>(f, "title", ctx);
  d.Des = ReadRef<engine::Text>(f, "Des", ctx);
  d.UpdateButtonText = ReadRef<engine::Text>(f, "UpdateButtonText", ctx);
}

// Registers the parts that sit inside the dialogs, plus ExitGameDialog, which reads its texts and
// its two animations here directly instead of going through ReadLayerFields.
void RegisterShellPieces(ComponentRegistry& r) {
  r.Register<OneCenterScrollView>("OneCenterScrollView", [](OneCenterScrollView& v, const json& f, const TemplateContext&) {
    v.padding = f.value("padding", v.padding);
    v.scaleMinSize = f.value("scaleMinSize", v.scaleMinSize);
  });
  r.Register<HeadItem>("HeadItem", [](HeadItem& h, const json& f, const TemplateContext& ctx) {
    h.chosenFlag = ReadRef<engine::GameObject>(f, "chosenFlag", ctx);
  });
  r.Register<LanguageLabel>("LanguageLabel", [](LanguageLabel& l, const json& f, const TemplateContext&) {
    l.key = f.value("key", l.key);
  });
  r.Register<StarChanging>("StarChanging", [](StarChanging& s, const json& f, const TemplateContext& ctx) {
    // The order in the template matters: ChangeStar lights stars by index, so the leftmost star
    // has to come first.
    s.Stars = ReadRefs<engine::GameObject>(f, "Stars", ctx);
    s.OKBtn = ReadRef<engine::Button>(f, "OKBtn", ctx);
  });
  r.Register<StarClickHandler>("StarClickHandler", [](StarClickHandler& s, const json& f, const TemplateContext&) {
    // A star whose template gives no "Grade" keeps 0, which ChangeStar logs as out of range and
    // which lights no star.
    s.Grade = f.value("Grade", s.Grade);
  });
  r.Register<ExitGameDialog>("ExitGameDialog", [](ExitGameDialog& d, const json& f, const TemplateContext& ctx) {
    d.title = ReadRef<engine::Text>(f, "title", ctx);
    d.InfoText = ReadRef<engine::Text>(f, "InfoText", ctx);
    d.YesText = ReadRef<engine::Text>(f, "YesText", ctx);
    d.NoText = ReadRef<engine::Text>(f, "NoText", ctx);
    d.DialogDefaultEnterAnimation = ReadAnimation(f, "DialogDefaultEnterAnimation");
    d.DialogDefaultExitAnimation = ReadAnimation(f, "DialogDefaultExitAnimation");
  });
}

// Registers the dialogs that are full layers. Each reader starts with ReadLayerFields for the
// settings shared by layers and then adds its own references.
void RegisterDialogs(ComponentRegistry& r) {
  r.Register<SettingDialog>("SettingDialog", [](SettingDialog& d, const json& f, const TemplateContext& ctx) {
    ShellDialogs::ReadSettingFields(d, f, ctx);
  });
  r.Register<LanguageDialog>("LanguageDialog", [](LanguageDialog& d, const json& f, const TemplateContext& ctx) {
    UiComponents::ReadLayerFields(d, f);
    d.toggles = ReadRefs<engine::Toggle>(f, "toggles", ctx);
    d.dialogTitle = ReadRef<engine::Text>(f, "dialogTitle", ctx);
  });
  // The store link is not a template field; RatingDialog::Awake makes it.
  r.Register<RatingDialog>("RatingDialog", [](RatingDialog& d, const json& f, const TemplateContext& ctx) {
    UiComponents::ReadLayerFields(d, f);
    d.starChanging = ReadRef<StarChanging>(f, "starChanging", ctx);
    d.dialogTitle = ReadRef<engine::Text>(f, "dialogTitle", ctx);
    d.description = ReadRef<engine::Text>(f, "description", ctx);
    d.btnOK = ReadRef<engine::Text>(f, "btnOK", ctx);
  });
  r.Register<PrivacyInfoDialog>("PrivacyInfoDialog", [](PrivacyInfoDialog& d, const json& f, const TemplateContext& ctx) {
    UiComponents::ReadLayerFields(d, f);
    d.content = ReadRef<engine::Text>(f, "content", ctx);
    d.scrollView = ReadRef<engine::ScrollRect>(f, "scrollView", ctx);
  });
  r.Register<UpdateGameDialog>("UpdateGameDialog", [](UpdateGameDialog& d, const json& f, const TemplateContext& ctx) {
    ReadUpdateFields(d, f, ctx);
  });
  r.Register<UpdateSuccessDialog>("UpdateSuccessDialog",
                                  [](UpdateSuccessDialog& d, const json& f, const TemplateContext& ctx) {
                                    ReadUpdateFields(d, f, ctx);
                                  });
}

}  // namespace

void ShellDialogs::RegisterComponents() {
  ComponentRegistry& r = ComponentRegistry::Shared();
  RegisterShellPieces(r);
  RegisterDialogs(r);
}

// Goes through the names in order. If a template is missing, the error leaves the loop: dialogs
// before it stay in the stack, and those after it are not added.
void ShellDialogs::AddSceneDialogs(LayerManager& manager) {
  for (std::string_view name : kSceneDialogs) AddSceneDialog(manager, name);
}

void ShellDialogs::AddSceneDialog(LayerManager& manager, std::string_view name) {
  // Makes repeated calls harmless, since a second copy under the same name would leave two layers
  // for one push.
  if (manager.IsLayerAttached(name)) return;
  // A stack without its own container takes the dialog directly under its object.
  engine::GameObject* container = manager.m_Container ? manager.m_Container.get() : manager.gameObject();
  engine::GameObject* copy = engine::TemplateLoader::Instantiate(
      manager.world(), std::string(Dialog::kDialogPrefabDir) + std::string(name), container);
  // Restores the plain template name on the copy, which the loader may have marked as a clone.
  SceneUtil::RemovePostfixCloneOfName(copy);
  SceneUtil::ResetTransformOnAttachToCanvas(copy, true);
  auto* layer = copy->GetComponent<LayerMain>();
  // Without a layer component the stack could neither show nor close the object, so the copy is
  // destroyed instead of being left under the container.
  if (!layer) {
    engine::Log::Error("Template ", name, " carries no layer");
    manager.world().Destroy(copy);
    return;
  }
  // The layer gets its link back to the stack and is switched off before it is listed, so that an
  // entry in m_Layers is ready to be pushed and stays hidden until then.
  layer->m_GameMain = &manager;
  copy->SetActive(false);
  manager.m_Layers.emplace_back(layer);
}

}  // namespace bubble
