/*
 * Binds component names in templates to classes and to the functions that fill their fields from
 * JSON. Register puts the two introductions, the row and the upgrade screen into the shared
 * registry; each reader gets the component to fill, its JSON and a context for resolving object
 * references. The JSON keys are plain strings, so renaming a key here without changing the
 * templates breaks the link. AddSceneDialogs builds on this: the classes must be registered before
 * it makes the upgrade screen.
 */
#include "launcher/SkillComponents.h"

#include <nlohmann/json.hpp>

#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/LinearLayoutGroup.h"
#include "engine/TemplateFields.h"
#include "engine/Text.h"
#include "launcher/SkillBubbleDialog.h"
#include "launcher/SkillBubbleParam.h"
#include "launcher/SkillShowDialog.h"
#include "launcher/SkillUnlockDialog.h"
#include "ui/UiComponents.h"
#include "ui/dialogs/ShellDialogs.h"

namespace bubble {
namespace {

using engine::GameObject;
using engine::TemplateContext;
using engine::Text;
using engine::TemplateFields::ReadRef;
using engine::TemplateFields::ReadRefs;
using nlohmann::json;

// Reads what both introductions share through their base class; each reader below adds only its
// own texts.
void ReadIntroFields(SkillIntroDialog& d, const json& f, const TemplateContext& ctx) {
  UiComponents::ReadLayerFields(d, f);
  d.bubbleImage = ReadRef<GameObject>(f, "bubbleImage", ctx);
}

void RegisterIntroductions(engine::ComponentRegistry& r) {
  r.Register<SkillShowDialog>("SkillShowDialog", [](SkillShowDialog& d, const json& f, const TemplateContext& ctx) {
    ReadIntroFields(d, f, ctx);
    d.descriptionText = ReadRef<Text>(f, "descriptionText", ctx);
  });
  r.Register<SkillUnlockDialog>("SkillUnlockDialog", [](SkillUnlockDialog& d, const json& f, const TemplateContext& ctx) {
    ReadIntroFields(d, f, ctx);
    d.okText = ReadRef<Text>(f, "okText", ctx);
    d.unlockText = ReadRef<Text>(f, "unlockText", ctx);
  });
}

void RegisterUpgrades(engine::ComponentRegistry& r) {
  // The price and caption handles are not read here; the row finds them under buyBtn when it is
  // first filled.
  r.Register<SkillBubbleParam>("SkillBubbleParam", [](SkillBubbleParam& p, const json& f, const TemplateContext& ctx) {
    p.level1 = ReadRef<Text>(f, "level1", ctx);
    p.level2 = ReadRef<Text>(f, "level2", ctx);
    p.arrow = ReadRef<GameObject>(f, "arrow", ctx);
    p.buyBtn = ReadRef<GameObject>(f, "buyBtn", ctx);
    p.description = ReadRef<Text>(f, "description", ctx);
    p.unlockDescription = ReadRef<Text>(f, "unlockDescription", ctx);
    p.itemName = ReadRef<Text>(f, "itemName", ctx);
    p.levelGroup = ReadRef<GameObject>(f, "levelGroup", ctx);
    p.bubbleImage = ReadRef<GameObject>(f, "bubbleImage", ctx);
  });
  r.Register<SkillBubbleDialog>("SkillBubbleDialog", [](SkillBubbleDialog& d, const json& f, const TemplateContext& ctx) {
    UiComponents::ReadLayerFields(d, f);
    // A missing or non-array entry leaves the sprites unset. The loop stops at the shorter of the
    // two lengths, so extra entries are ignored.
    if (auto it = f.find("buttonSprites"); it != f.end() && it->is_array())
      for (std::size_t i = 0; i < d.buttonSprites.size() && i < it->size(); ++i)
        d.buttonSprites[i] = UiComponents::ReadSprite(it->at(i));
    const std::vector<engine::Handle<SkillBubbleParam>> rows = ReadRefs<SkillBubbleParam>(f, "skillBubbles", ctx);
    // The position in the list is the skill type, so the template's order decides which row shows
    // which skill. With fewer than three rows the remaining handles stay empty, and the dialog
    // skips them.
    for (std::size_t i = 0; i < d.skillBubbles.size() && i < rows.size(); ++i) d.skillBubbles[i] = rows[i];
    // Without this key the default of 0.3 seconds set in the class stays.
    d.delayTime = f.value("delayTime", d.delayTime);
    d.content = ReadRef<engine::LinearLayoutGroup>(f, "content", ctx);
    d.countDownTime = ReadRef<Text>(f, "countDownTime", ctx);
    d.dialogTitle = ReadRef<Text>(f, "dialogTitle", ctx);
  });
}

}  // namespace

void SkillComponents::Register() {
  engine::ComponentRegistry& r = engine::ComponentRegistry::Shared();
  RegisterIntroductions(r);
  RegisterUpgrades(r);
}

void SkillComponents::AddSceneDialogs(LayerManager& manager) { ShellDialogs::AddSceneDialog(manager, kSceneDialog); }

}  // namespace bubble
