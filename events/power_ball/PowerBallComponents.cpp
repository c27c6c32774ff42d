/*
 * Connects the power ball's classes to the object templates that name them. Register adds the
 * widgets and then the dialogs to the shared ComponentRegistry, each with a function that copies
 * its template fields from JSON into the new component. References to other objects are resolved
 * through the template context, while texts, numbers and colours are read directly. The field
 * names are the contract with the templates: renaming one here without changing the template
 * breaks the connection.
 */
#include "events/power_ball/PowerBallComponents.h"

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/resources/AnimationEvent.h"
#include "engine/Animator.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/TemplateFields.h"
#include "engine/Text.h"
#include "events/power_ball/BallContainerMove.h"
#include "events/power_ball/BallItem.h"
#include "events/power_ball/BallPanel.h"
#include "events/power_ball/PhysicsBall.h"
#include "events/power_ball/PickNumTipDialog.h"
#include "events/power_ball/PowerBallChooseDialog.h"
#include "events/power_ball/PowerBallDialog.h"
#include "events/power_ball/PowerBallDrawDialog.h"
#include "events/power_ball/PowerBallPanel.h"
#include "events/power_ball/PowerBallTipDialog.h"
#include "events/power_ball/PowerBallTipItem.h"
#include "ui/UiComponents.h"

namespace bubble {
namespace {

using engine::ComponentRegistry;
using engine::GameObject;
using engine::TemplateContext;
using engine::Text;
using engine::TemplateFields::ReadRef;
using engine::TemplateFields::ReadRefs;
using nlohmann::json;

// Reads a list of strings in the template's order, which matters because callers use the position
// as an index. A missing key gives an empty list; an entry that is not a string makes the JSON
// library throw.
std::vector<std::string> ReadTexts(const json& f, const char* key) {
  std::vector<std::string> out;
  if (f.contains(key))
    for (const json& v : f.at(key)) out.push_back(v.get<std::string>());
  return out;
}

// A missing key gives an empty string, but a value of another type throws.
std::string ReadText(const json& f, const char* key) { return f.contains(key) ? f.at(key).get<std::string>() : ""; }

void RegisterWidgets(ComponentRegistry& r) {
  // The empty function means this widget takes no fields from the template. The entry is still
  // needed, since it is what ties the name to the class.
  r.Register<BallItem>("BallItem", [](BallItem&, const json&, const TemplateContext&) {});
  r.Register<BallPanel>("BallPanel", [](BallPanel&, const json&, const TemplateContext&) {});
  r.Register<PhysicsBall>("PhysicsBall", [](PhysicsBall&, const json&, const TemplateContext&) {});
  r.Register<BallContainerMove>("BallContainerMove", [](BallContainerMove& m, const json& f, const TemplateContext&) {
    // Without the field the component keeps the speed its class starts with.
    if (f.contains("speed")) m.speed = f.at("speed").get<float>();
  });
  r.Register<PowerBallTipItem>("PowerBallTipItem", [](PowerBallTipItem&, const json&, const TemplateContext&) {});
  // The panel is no dialog, so unlike the classes in RegisterDialogs it reads no layer fields,
  // only its references.
  r.Register<PowerBallPanel>("PowerBallPanel", [](PowerBallPanel& p, const json& f, const TemplateContext& ctx) {
    p.itemParent = ReadRef<GameObject>(f, "itemParent", ctx);
    p.unlockTip = ReadRef<Text>(f, "unlockTip", ctx);
    p.ballPanel = ReadRef<BallPanel>(f, "ballPanel", ctx);
    p.chooseTip = ReadRef<Text>(f, "chooseTip", ctx);
    p.CountDownTip = ReadRef<Text>(f, "CountDownTip", ctx);
    p.CountDownTimer = ReadRef<Text>(f, "CountDownTimer", ctx);
    p.DrawTip1 = ReadRef<Text>(f, "DrawTip1", ctx);
    p.DrawTip2 = ReadRef<Text>(f, "DrawTip2", ctx);
  });
}

void RegisterDialogs(ComponentRegistry& r) {
  r.Register<PickNumTipDialog>("PickNumTipDialog", [](PickNumTipDialog& d, const json& f, const TemplateContext& ctx) {
    // Each dialog here first reads the fields shared by layers, then its own; a new dialog needs
    // this call too.
    UiComponents::ReadLayerFields(d, f);
    d.okText = ReadRef<Text>(f, "okText", ctx);
    d.descriptionText = ReadRef<Text>(f, "descriptionText", ctx);
  });
  r.Register<PowerBallTipDialog>("PowerBallTipDialog", [](PowerBallTipDialog& d, const json& f,
                                                          const TemplateContext& ctx) {
    UiComponents::ReadLayerFields(d, f);
    d.descriptionText = ReadRef<Text>(f, "descriptionText", ctx);
    const auto groups = ReadRefs<GameObject>(f, "group", ctx);
    // Bounded by both sizes: surplus template entries are ignored, and slots without an entry keep
    // their default.
    for (std::size_t i = 0; i < d.group.size() && i < groups.size(); ++i) d.group[i] = groups[i];
  });
  r.Register<PowerBallDialog>("PowerBallDialog", [](PowerBallDialog& d, const json& f, const TemplateContext& ctx) {
    UiComponents::ReadLayerFields(d, f);
    d.title = ReadRef<Text>(f, "title", ctx);
    d.descriptionText = ReadRef<Text>(f, "descriptionText", ctx);
    d.eventTimerText = ReadRef<Text>(f, "eventTimerText", ctx);
    d.winningNumText = ReadRef<Text>(f, "winningNumText", ctx);
    d.winningNumPanel = ReadRef<BallPanel>(f, "winningNumPanel", ctx);
    d.userNumText = ReadRef<Text>(f, "userNumText", ctx);
    d.userNumPanel = ReadRef<BallPanel>(f, "userNumPanel", ctx);
    d.userNumTipText = ReadRef<Text>(f, "userNumTipText", ctx);
    d.okText = ReadRef<Text>(f, "okText", ctx);
  });
  r.Register<PowerBallChooseDialog>("PowerBallChooseDialog", [](PowerBallChooseDialog& d, const json& f,
                                                                const TemplateContext& ctx) {
    UiComponents::ReadLayerFields(d, f);
    d.title = ReadRef<Text>(f, "title", ctx);
    d.descriptionText = ReadRef<Text>(f, "descriptionText", ctx);
    d.userNumText = ReadRef<Text>(f, "userNumText", ctx);
    d.pickText = ReadRef<Text>(f, "pickText", ctx);
    d.userNumPanel = ReadRef<BallPanel>(f, "userNumPanel", ctx);
    d.numParent = ReadRef<GameObject>(f, "numParent", ctx);
    const std::vector<std::string> icons = ReadTexts(f, "ballIcons");
    // Position is meaning here: entry 0 is the kFree picture, 1 kSelected, 2 kTaken and 3
    // kSpecial. With three entries the kSpecial slot stays an empty string; a fifth entry is
    // ignored.
    for (std::size_t i = 0; i < d.ballIcons.size() && i < icons.size(); ++i) d.ballIcons[i] = icons[i];
    d.normalTextColor = engine::TemplateFields::ReadColor(f, "normalTextColor", d.normalTextColor);
  });
  r.Register<PowerBallDrawDialog>("PowerBallDrawDialog", [](PowerBallDrawDialog& d, const json& f,
                                                            const TemplateContext& ctx) {
    UiComponents::ReadLayerFields(d, f);
    d.title = ReadRef<Text>(f, "title", ctx);
    d.winningNumText = ReadRef<Text>(f, "winningNumText", ctx);
    d.winningNumPanel = ReadRef<BallPanel>(f, "winningNumPanel", ctx);
    d.userNumText = ReadRef<Text>(f, "userNumText", ctx);
    d.userNumPanel = ReadRef<BallPanel>(f, "userNumPanel", ctx);
    d.ballFlagIcon = ReadText(f, "ballFlagIcon");
    d.ballsParent = ReadRef<GameObject>(f, "ballsParent", ctx);
    // Unlike the chooser's four icons, this list takes whatever length the template gives.
    d.numIcons = ReadTexts(f, "numIcons");
    d.numAnimationEvent = ReadRef<AnimationEvent>(f, "numAnimationEvent", ctx);
    d.numAnimation = ReadRef<engine::Animator>(f, "numAnimation", ctx);
    d.jackPotText = ReadRef<Text>(f, "jackPotText", ctx);
    d.moneyText = ReadRef<Text>(f, "moneyText", ctx);
    d.jackPotTipText = ReadRef<Text>(f, "jackPotTipText", ctx);
    // The objects are kept as a list of any length, so a template can add or remove entries
    // without a change here.
    d.delayObj = ReadRefs<GameObject>(f, "delayObj", ctx);
    d.lastBallIcon = ReadText(f, "lastBallIcon");
    d.exitBtn = ReadRef<GameObject>(f, "exitBtn", ctx);
    d.moveController = ReadRef<BallContainerMove>(f, "moveController", ctx);
  });
}

}  // namespace

void PowerBallComponents::Register() {
  ComponentRegistry& r = ComponentRegistry::Shared();
  // PowerBallDrawDialog is the last class registered below, so finding it means the others are
  // already there. A class added after it would weaken that test; keep it last.
  if (r.Has("PowerBallDrawDialog")) return;
  // The draw dialog's numAnimationEvent refers to this component, so its class is registered along
  // with the power ball's own.
  AnimationEvent::RegisterComponent();
  RegisterWidgets(r);
  RegisterDialogs(r);
}

}  // namespace bubble
