/*
 * Teaches the component registry to build the events' dialogs, list items and countdowns by name,
 * and to fill their members from template fields. Register runs the three event groups that
 * register themselves, then its own set once, split over the helper functions here. Each
 * registration pairs a name with a reader that runs on a component and its fields. The names and
 * field strings are a contract with the templates: a changed one still compiles but no longer
 * matches. AddSceneDialogs is separate and adds dialogs to a layer manager by name.
 */
#include "events/EventComponents.h"

#include <string>

#include <nlohmann/json.hpp>

#include "core/resources/AnimationEvent.h"
#include "engine/Animator.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "engine/TemplateFields.h"
#include "engine/Text.h"
#include "events/ActivityCountdown.h"
#include "events/RankListPanel.h"
#include "events/RankPlayer.h"
#include "events/challenge/ChallengeTimeController.h"
#include "events/christmas/ChristmasComponents.h"
#include "events/power_ball/PowerBallComponents.h"
#include "events/star_rank/StarRankComponents.h"
#include "events/challenge/ChallengeTipDialog.h"
#include "events/golden_egg/EggItem.h"
#include "events/golden_egg/GoldenEggDialog.h"
#include "events/golden_egg/HammerTipDialog.h"
#include "events/item_collect/ItemCollectDialog.h"
#include "events/item_collect/ItemCollectRewardDialog.h"
#include "events/item_collect/TurnTableDialog.h"
#include "events/RankingFirstDialog.h"
#include "events/RankingRewardDialog.h"
#include "events/RankingRewardItem.h"
#include "events/item_collect/WinningStreakDialog.h"
#include "events/timed_offers/DiscountDialog.h"
#include "ui/UiComponents.h"
#include "ui/dialogs/ShellDialogs.h"
#include "ui/widgets/GuideMask.h"

namespace bubble {
namespace {

using engine::ComponentRegistry;
using engine::GameObject;
using engine::TemplateContext;
using engine::Text;
using engine::TemplateFields::ReadRef;
using nlohmann::json;

// A missing or unknown name gives the fallback, so a misspelt format is silent. The match is
// case-sensitive: "map" is not Map.
ActivityCountdown::Format ReadFormat(const json& f, ActivityCountdown::Format fallback) {
  const std::string name = f.value("format", std::string());
  if (name == "Dialog") return ActivityCountdown::Format::Dialog;
  if (name == "DialogHours") return ActivityCountdown::Format::DialogHours;
  if (name == "Map") return ActivityCountdown::Format::Map;
  return fallback;
}

// Shared by both countdown components, which differ in the field that names their text: text for
// ActivityCountdown, description for ChallengeTimeController. Each value falls back to what the
// component already holds, so a template states only what differs from the defaults.
void ReadCountdown(ActivityCountdown& c, const json& f, const TemplateContext& ctx, const char* textField) {
  if (f.contains(textField)) c.text = ReadRef<Text>(f, textField, ctx);
  c.key = f.value("key", c.key);
  c.format = ReadFormat(f, c.format);
  c.zerosAtEnd = f.value("zerosAtEnd", c.zerosAtEnd);
}

void RegisterGoldenEgg(ComponentRegistry& r) {
  // The readers are generic lambdas: RegisterLayer and RegisterWidget choose the types of the
  // component and of read, so a member's type may change here without touching the reader as long
  // as read accepts it.
  UiComponents::RegisterLayer<GoldenEggDialog>(r, "GoldenEggDialog", [](auto& d, const auto& read) {
    read(d.title, "title");
    read(d.descriptionTitle, "descriptionTitle");
    read(d.descriptionText, "descriptionText");
    read(d.eventTimerText, "eventTimerText");
    read(d.refreshTimerText, "refreshTimerText");
    read(d.hammerCountText, "hammerCountText");
    read(d.tipText, "tipText");
    read(d.eggParent, "eggParent");
    read(d.guideMask, "guideMask");
    read(d.firstHitObj, "firstHitObj");
  });
  UiComponents::RegisterWidget<EggItem>(r, "EggItem", [](auto& e, const auto& read) {
    read(e.eggImage, "eggImage");
    read(e.rewardObj, "rewardObj");
    read(e.rewardValueText, "rewardValueText");
    read(e.animator, "animator");
    read(e.animEvent, "animEvent");
  });
  UiComponents::RegisterLayer<HammerTipDialog>(r, "HammerTipDialog", [](auto& d, const auto& read) {
    read(d.okText, "okText");
    read(d.descriptionText, "descriptionText");
  });
}

// Fills the role pictures by position, so the order in the template matters. The shorter of the
// two lists sets the end, and an entry that is not a string keeps its old sprite: with three
// roles, ["a", 5, "c"] changes roles 0 and 2 and leaves role 1.
void ReadRoles(RolePicture::Sprites& roles, const json& f) {
  // The contains test must come first, because at() throws on an absent key.
  if (!f.contains("roles") || !f.at("roles").is_array()) return;
  const json& list = f.at("roles");
  for (std::size_t i = 0; i < roles.size() && i < list.size(); ++i)
    if (list[i].is_string()) roles[i] = list[i].get<std::string>();
}

void RegisterRankList(ComponentRegistry& r) {
  UiComponents::RegisterWidget<RankPlayer>(r, "RankPlayer", [](auto& p, const auto& read) {
    read(p.iconImage, "iconImage");
    read(p.userNameText, "userNameText");
    read(p.rankImage, "rankImage");
    read(p.rankText, "rankText");
    read(p.scoreText, "scoreText");
    // Plain values do not go through read: they are taken from read.fields(), with the member's
    // current value as the default, so a template may leave them out.
    p.userColor = engine::TemplateFields::ReadColor(read.fields(), "userColor", p.userColor);
    p.playerColor = engine::TemplateFields::ReadColor(read.fields(), "playerColor", p.playerColor);
    p.maxNameWidth = read.fields().value("maxNameWidth", p.maxNameWidth);
  });
  UiComponents::RegisterWidget<RankingRewardItem>(r, "RankingRewardItem", [](auto& item, const auto& read) {
    read(item.groups, "groups");
    read(item.numbers, "numbers");
  });
  UiComponents::RegisterLayer<RankingFirstDialog>(r, "RankingFirstDialog", [](auto& d, const auto& read) {
    read(d.okText, "okText");
    read(d.tipText, "tipText");
    read(d.firstText, "firstText");
    read(d.prize, "prize");
    read(d.emitter, "emitter");
    // The sprites are strings in an array, which ReadRoles takes from the raw fields; a template
    // without roles leaves the dialog's own set in place.
    ReadRoles(d.roles, read.fields());
  });
  UiComponents::RegisterWidget<RankListPanel>(r, "RankListPanel", [](auto& p, const auto& read) {
    read(p.content, "content");
  });
}

void RegisterItemCollect(ComponentRegistry& r) {
  UiComponents::RegisterLayer<ItemCollectDialog>(r, "ItemCollectDialog", [](auto& d, const auto& read) {
    read(d.title, "title");
    read(d.description, "description");
    read(d.descriptionTime, "descriptionTime");
    read(d.firstPrizeText, "firstPrizeText");
    read(d.highScoreText, "highScoreText");
    read(d.myRankingText, "myRankingText");
    read(d.rankingRewardText, "rankingRewardText");
    read(d.userRankText, "userRankText");
    read(d.totalTexts, "totalTexts");
    read(d.rankList, "rankList");
    read(d.emitter, "emitter");
    ReadRoles(d.roles, read.fields());
  });
  UiComponents::RegisterLayer<RankingRewardDialog>(r, "RankingRewardDialog", [](auto& d, const auto& read) {
    read(d.title, "title");
    read(d.firstPrizeText, "firstPrizeText");
    read(d.description, "description");
    read(d.prizes, "prizes");
    read(d.emitter, "emitter");
    ReadRoles(d.roles, read.fields());
  });
}

// Kept in step by hand with the dialog classes: a member added to one of them is not filled from
// the template until it gets a read line here.
void RegisterItemCollectEnd(ComponentRegistry& r) {
  UiComponents::RegisterLayer<ItemCollectRewardDialog>(r, "ItemCollectRewardDialog", [](auto& d, const auto& read) {
    read(d.rankingRewardItem, "rankingRewardItem");
    read(d.noRankTipText, "noRankTipText");
    read(d.firstPrize, "firstPrize");
    read(d.getFlag, "getFlag");
    read(d.collectText, "collectText");
    read(d.userRankText, "userRankText");
    read(d.userCollectText, "userCollectText");
    read(d.title, "title");
    read(d.rankingText, "rankingText");
    read(d.collectRewardText, "collectRewardText");
    read(d.emitter, "emitter");
    ReadRoles(d.roles, read.fields());
  });
  UiComponents::RegisterLayer<TurnTableDialog>(r, "TurnTableDialog", [](auto& d, const auto& read) {
    read(d.rankList, "rankList");
    read(d.controller, "controller");
    read(d.rateNums, "rateNums");
    read(d.scorpionNumText, "scorpionNumText");
    read(d.rateText, "rateText");
    read(d.totalScorpionNumText, "totalScorpionNumText");
    read(d.title, "title");
    read(d.btnCollect, "btnCollect");
    read(d.btnSpin, "btnSpin");
    read(d.priceText, "priceText");
    read(d.animators, "animators");
    read(d.effects, "effects");
    read(d.resultAnimators, "resultAnimators");
    read(d.resultEffects, "resultEffects");
  });
}

}  // namespace

void EventComponents::Register() {
  ComponentRegistry& r = ComponentRegistry::Shared();
  // These three run on every call, before the guard, so repeated calls reach them and they must
  // cope with that themselves.
  ChristmasComponents::Register();
  PowerBallComponents::Register();
  StarRankComponents::Register();
  // One name stands for the whole set below, and it is the first one registered. A registration
  // added above this line would run again on each call; one added below is skipped together with
  // the rest.
  if (r.Has("WinningStreakDialog")) return;
  UiComponents::RegisterLayer<WinningStreakDialog>(r, "WinningStreakDialog", [](auto& d, const auto& read) {
    read(d.title, "title");
    read(d.description, "description");
    read(d.descriptionTime, "descriptionTime");
    read(d.foxPos, "foxPos");
    read(d.posObj, "posObj");
    read(d.groups, "groups");
  });
  UiComponents::RegisterLayer<ChallengeTipDialog>(r, "ChallengeTipDialog", [](auto& d, const auto& read) {
    read(d.title, "title");
    read(d.description, "description");
    read(d.descriptionTime, "descriptionTime");
    read(d.goText, "goText");
  });
  UiComponents::RegisterLayer<DiscountDialog>(r, "DiscountDialog", [](auto& d, const auto& read) {
    read(d.title, "title");
    read(d.description, "description");
    read(d.descriptionTitle, "descriptionTitle");
    read(d.discountText, "discountText");
    read(d.goText, "goText");
  });
  RegisterGoldenEgg(r);
  // Registered directly because ReadCountdown needs the raw fields and the template context, which
  // ReadRef uses to resolve the text.
  r.Register<ActivityCountdown>("ActivityCountdown", [](ActivityCountdown& c, const json& f, const TemplateContext& ctx) {
    ReadCountdown(c, f, ctx, "text");
  });
  r.Register<ChallengeTimeController>("ChallengeTimeController", [](ChallengeTimeController& c, const json& f,
                                                                    const TemplateContext& ctx) {
    ReadCountdown(c, f, ctx, "description");
  });
  RegisterRankList(r);
  RegisterItemCollect(r);
  RegisterItemCollectEnd(r);
}

void EventComponents::AddSceneDialogs(LayerManager& manager) {
  // Adds them in the order of kSceneDialogs, one call for each name. A dialog missing from that
  // list is not added here, even when Register knows its name.
  for (std::string_view name : kSceneDialogs) ShellDialogs::AddSceneDialog(manager, name);
}

}  // namespace bubble
