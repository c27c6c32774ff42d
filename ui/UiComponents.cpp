/*
 * Binds component class names to functions that copy template JSON into a new component's members.
 * RegisterUiComponents fills the shared registry in turn with the widgets, the layer bases and the
 * shell dialogs. Widgets have their own readers in RegisterWidgets, while layer classes share
 * ReadLayerFields, which the templates in the header also call before a class's own fields.
 * Sprites and animations go through helpers that turn an empty or non-text value into null, so
 * such a value does not stop the remaining fields from being read.
 */
#include "ui/UiComponents.h"

#include <optional>

#include <nlohmann/json.hpp>

#include "core/common/ColorUtil.h"
#include "engine/Button.h"
#include "engine/CanvasGroup.h"
#include "engine/Image.h"
#include "engine/JsonNumber.h"
#include "engine/Log.h"
#include "engine/RectTransform.h"
#include "engine/Sprite.h"
#include "engine/TemplateFields.h"
#include "engine/Text.h"
#include "ui/animation/TextResource.h"
#include "ui/dialogs/ShellDialogs.h"
#include "ui/layers/Dialog.h"
#include "ui/layers/LayerMain.h"
#include "ui/layers/SampleDialog.h"
#include "ui/widgets/AutoScale.h"
#include "ui/widgets/GrayImage.h"
#include "ui/widgets/GuideMask.h"
#include "ui/widgets/ImageSizeAdapter.h"
#include "ui/widgets/RectTransformListener.h"
#include "ui/widgets/ScrollNumber.h"
#include "ui/widgets/SimpleSwitch.h"
#include "ui/widgets/SlideButton.h"
#include "ui/widgets/SpriteGroup.h"
#include "ui/widgets/TagData.h"
#include "ui/widgets/TextHolder.h"
#include "ui/widgets/TextSizeAdapter.h"
#include "ui/widgets/TwoImageButton.h"
#include "ui/widgets/UIDepth.h"

namespace bubble {

using engine::ComponentRegistry;
using engine::TemplateContext;
using nlohmann::json;

namespace {

using engine::TemplateFields::ReadVec2;

// The type test must come first, since get<std::string> throws on a value that is no text.
std::shared_ptr<engine::Sprite> ReadSprite(const json& v) {
  return v.is_string() && !v.get<std::string>().empty() ? engine::Sprite::Load(v.get<std::string>()) : nullptr;
}

// One missing animation file must not cost the layer its other fields.
std::shared_ptr<const TextResource> ReadAnimation(const json& f, const char* key) {
  // The tests run left to right and each guards the next: at() needs the key to exist, and
  // get<std::string> needs a text.
  if (!f.contains(key) || !f.at(key).is_string() || f.at(key).get<std::string>().empty()) return nullptr;
  // Declared outside the try block so that the handler can name the file in its log line.
  std::string path = f.at(key).get<std::string>();
  try {
    return TextResource::Load(path);
  } catch (const std::exception& e) {
    engine::Log::Error("Layer animation ", path, " not loaded: ", e.what());
    return nullptr;
  }
}

using engine::TemplateFields::ReadRef;

using engine::TemplateFields::ReadRefs;

// In these readers value() falls back to its default only when the key is absent; a present value
// of an incompatible type throws and ends the reading of that component, so the fields after it
// keep what they had.
void RegisterWidgets(ComponentRegistry& r) {
  r.Register<AutoScale>("AutoScale", [](AutoScale& c, const json& f, const TemplateContext& ctx) {
    // The template gives the enum as its number; without the field the enumerator of value 0
    // applies.
    c.scaleType = static_cast<AutoScale::ScaleType>(f.value("scaleType", 0));
    c.alignmentObj = ReadRef<engine::RectTransform>(f, "alignmentObj", ctx);
  });
  r.Register<ImageSizeAdapter>("ImageSizeAdapter", [](ImageSizeAdapter& c, const json& f, const TemplateContext&) {
    c.m_FillWidth = f.value("m_FillWidth", false);
  });
  r.Register<TextSizeAdapter>("TextSizeAdapter", [](TextSizeAdapter& c, const json& f, const TemplateContext&) {
    c.m_CellWidth = f.value("m_CellWidth", 0.f);
    c.m_CellHeight = f.value("m_CellHeight", 0.f);
  });
  r.Register<SlideButton>("SlideButton", [](SlideButton& c, const json& f, const TemplateContext& ctx) {
    c.leftObject = ReadRef<engine::GameObject>(f, "leftObject", ctx);
    c.rightObject = ReadRef<engine::GameObject>(f, "rightObject", ctx);
    // An absent field leaves the sprite the component already has, while a present but empty path
    // sets it to null.
    if (f.contains("leftSprite")) c.leftSprite = ReadSprite(f.at("leftSprite"));
    if (f.contains("rightSprite")) c.rightSprite = ReadSprite(f.at("rightSprite"));
    c.moveRate = f.value("moveRate", SlideButton::kDefaultMoveRate);
    c.maxOffset = f.value("maxOffset", SlideButton::kDefaultMaxOffset);
  });
  r.Register<UIDepth>("UIDepth", [](UIDepth& c, const json& f, const TemplateContext&) {
    c.order = f.value("order", 0);
    c.isUI = f.value("isUI", false);
  });
  r.Register<ScrollNumber>("ScrollNumber", [](ScrollNumber& c, const json& f, const TemplateContext& ctx) {
    c.number = ReadRef<engine::Text>(f, "number", ctx);
    c.animationTime = f.value("animationTime", 1.f);
  });
  r.Register<TwoImageButton>("TwoImageButton", [](TwoImageButton& c, const json& f, const TemplateContext& ctx) {
    // An unusable entry still takes its place as null, so positions match the template: ["a", "",
    // "b"] gives three entries with null at index 1.
    if (f.contains("sprites"))
      for (const json& s : f.at("sprites")) c.sprites.push_back(ReadSprite(s));
    c.image = ReadRef<engine::Image>(f, "image", ctx);
    c.showObjs = ReadRefs<engine::GameObject>(f, "showObjs", ctx);
    c.descObjs = ReadRefs<engine::Text>(f, "descObjs", ctx);
    if (f.contains("keys"))
      for (const json& k : f.at("keys")) {
        // Unlike a sprite, a rejected key leaves no gap: if the middle one of three is skipped,
        // the third lands at index 1.
        std::optional<int> key = engine::JsonWholeNumber<int>(k);
        if (key) c.keys.push_back(static_cast<TwoImageButton::DescLanguageKey>(*key));
        else engine::Log::Warning("TwoImageButton: the key ", k.dump(), " is not a whole number; skipped");
      }
  });
  r.Register<SpriteGroup>("SpriteGroup", [](SpriteGroup& c, const json& f, const TemplateContext&) {
    if (f.contains("m_Sprites"))
      for (const json& s : f.at("m_Sprites")) c.m_Sprites.push_back(ReadSprite(s));
  });
  // Registered by name alone: no template field is read for it here.
  r.Register<RectTransformListener>("RectTransformListener");
  r.Register<TextHolder>("TextHolder", [](TextHolder& c, const json& f, const TemplateContext& ctx) {
    c.text = ReadRef<engine::Text>(f, "text", ctx);
  });
  r.Register<GrayImage>("GrayImage", [](GrayImage& c, const json& f, const TemplateContext& ctx) {
    c.images = ReadRefs<engine::Image>(f, "images", ctx);
  });
  r.Register<GuideMask>("GuideMask");
  r.Register<SimpleSwitch>("SimpleSwitch", [](SimpleSwitch& c, const json& f, const TemplateContext& ctx) {
    c.m_Off = ReadRef<engine::GameObject>(f, "m_Off", ctx);
    c.m_On = ReadRef<engine::GameObject>(f, "m_On", ctx);
  });
  r.Register<TagData>("TagData", [](TagData& c, const json& f, const TemplateContext&) { c.data = f.value("data", 0); });
}

}  // namespace

// The bubble:: prefix picks the file's own helper; an unqualified call would find this member
// first and recurse without end.
std::shared_ptr<engine::Sprite> UiComponents::ReadSprite(const json& value) { return bubble::ReadSprite(value); }

void UiComponents::ReadLayerFields(LayerMain& layer, const json& f) {
  // An absent animation field gives null here, replacing whatever the class had set, unlike the
  // flags and the offset below.
  layer.m_EnterAnimation = ReadAnimation(f, "m_EnterAnimation");
  layer.m_ExitAnimation = ReadAnimation(f, "m_ExitAnimation");
  layer.m_NormalAnimation = ReadAnimation(f, "m_NormalAnimation");
  // Passing the member as its own default keeps the class's value when the template is silent: a
  // flag a subclass sets to true stays true unless the field says otherwise.
  layer.m_DestroyOnClose = f.value("m_DestroyOnClose", layer.m_DestroyOnClose);
  layer.m_BannerLayoutEnable = f.value("m_BannerLayoutEnable", layer.m_BannerLayoutEnable);
  layer.m_OffsetYOnBanner = f.value("m_OffsetYOnBanner", layer.m_OffsetYOnBanner);
  // The object's real type decides, so a class derived from Dialog gets this field even though it
  // arrives as a LayerMain, and a plain layer skips it.
  if (auto* dialog = dynamic_cast<Dialog*>(&layer)) dialog->m_BanEscape = f.value("m_BanEscape", dialog->m_BanEscape);
}

void UiComponents::RegisterUiComponents() {
  ComponentRegistry& r = ComponentRegistry::Shared();
  RegisterWidgets(r);
  RegisterLayerClass<LayerMain>("LayerMain");
  RegisterLayerClass<Dialog>("Dialog");
  RegisterLayerClass<SampleDialog>("SampleDialog");
  ShellDialogs::RegisterComponents();
}

}  // namespace bubble
