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
using engine::TemplateFields::ReadRefs;
using nlohmann::json;

template <class T, std::size_t N>
void ReadRefArray(std::array<engine::Handle<T>, N>& out, const json& f, const char* key, const TemplateContext& ctx) {
  const std::vector<engine::Handle<T>> refs = ReadRefs<T>(f, key, ctx);
  for (std::size_t i = 0; i < N && i < refs.size(); ++i) out[i] = refs[i];
}

ActivityCountdown::Format ReadFormat(const json& f, ActivityCountdown::Format fallback) {
  const std::string name = f.value("format", std::string());
  if (name == "Dialog") return ActivityCountdown::Format::Dialog;
  if (name == "DialogHours") return ActivityCountdown::Format::DialogHours;
  if (name == "Map") return ActivityCountdown::Format::Map;
  return fallback;
}

void ReadCountdown(ActivityCountdown& c, const json& f, const TemplateContext& ctx, const char* textField) {
  if (f.contains(textField)) c.text = ReadRef<Text>(f, textField, ctx);
  c.key = f.value("key", c.key);
  c.format = ReadFormat(f, c.format);
  c.zerosAtEnd = f.value("zerosAtEnd", c.zerosAtEnd);
}

void RegisterGoldenEgg(ComponentRegistry& r) {
  r.Register<GoldenEggDialog>("GoldenEggDialog", [](GoldenEggDialog& d, const json& f, const TemplateContext& ctx) {
    UiComponents::ReadLayerFields(d, f);
    d.title = ReadRef<Text>(f, "title", ctx);
    d.descriptionTitle = ReadRef<Text>(f, "descriptionTitle", ctx);
    d.descriptionText = ReadRef<Text>(f, "descriptionText", ctx);
    d.eventTimerText = ReadRef<Text>(f, "eventTimerText", ctx);
    d.refreshTimerText = ReadRef<Text>(f, "refreshTimerText", ctx);
    d.hammerCountText = ReadRef<Text>(f, "hammerCountText", ctx);
    d.tipText = ReadRef<Text>(f, "tipText", ctx);
    d.eggParent = ReadRef<GameObject>(f, "eggParent", ctx);
    d.guideMask = ReadRef<GuideMask>(f, "guideMask", ctx);
    d.firstHitObj = ReadRef<GameObject>(f, "firstHitObj", ctx);
  });
  r.Register<EggItem>("EggItem", [](EggItem& e, const json& f, const TemplateContext& ctx) {
    e.eggImage = ReadRef<engine::Image>(f, "eggImage", ctx);
    e.rewardObj = ReadRef<GameObject>(f, "rewardObj", ctx);
    e.rewardValueText = ReadRef<Text>(f, "rewardValueText", ctx);
    e.animator = ReadRef<engine::Animator>(f, "animator", ctx);
    e.animEvent = ReadRef<AnimationEvent>(f, "animEvent", ctx);
  });
  r.Register<HammerTipDialog>("HammerTipDialog", [](HammerTipDialog& d, const json& f, const TemplateContext& ctx) {
    UiComponents::ReadLayerFields(d, f);
    d.okText = ReadRef<Text>(f, "okText", ctx);
    d.descriptionText = ReadRef<Text>(f, "descriptionText", ctx);
  });
}

void ReadRoles(RolePicture::Sprites& roles, const json& f) {
  if (!f.contains("roles") || !f.at("roles").is_array()) return;
  const json& list = f.at("roles");
  for (std::size_t i = 0; i < roles.size() && i < list.size(); ++i)
    if (list[i].is_string()) roles[i] = list[i].get<std::string>();
}

void RegisterRankList(ComponentRegistry& r) {
  r.Register<RankPlayer>("RankPlayer", [](RankPlayer& p, const json& f, const TemplateContext& ctx) {
    p.iconImage = ReadRef<engine::Image>(f, "iconImage", ctx);
    p.userNameText = ReadRef<Text>(f, "userNameText", ctx);
    if (f.contains("rankImage")) p.rankImage = ReadRef<engine::Image>(f, "rankImage", ctx);
    p.rankText = ReadRef<Text>(f, "rankText", ctx);
    p.scoreText = ReadRef<Text>(f, "scoreText", ctx);
    p.userColor = engine::TemplateFields::ReadColor(f, "userColor", p.userColor);
    p.playerColor = engine::TemplateFields::ReadColor(f, "playerColor", p.playerColor);
    p.maxNameWidth = f.value("maxNameWidth", p.maxNameWidth);
  });
  r.Register<RankingRewardItem>("RankingRewardItem", [](RankingRewardItem& item, const json& f,
                                                        const TemplateContext& ctx) {
    ReadRefArray(item.groups, f, "groups", ctx);
    ReadRefArray(item.numbers, f, "numbers", ctx);
  });
  r.Register<RankingFirstDialog>("RankingFirstDialog", [](RankingFirstDialog& d, const json& f,
                                                          const TemplateContext& ctx) {
    UiComponents::ReadLayerFields(d, f);
    d.okText = ReadRef<Text>(f, "okText", ctx);
    d.tipText = ReadRef<Text>(f, "tipText", ctx);
    d.firstText = ReadRef<Text>(f, "firstText", ctx);
    d.prize = ReadRef<GameObject>(f, "prize", ctx);
    d.emitter = ReadRef<engine::Image>(f, "emitter", ctx);
    ReadRoles(d.roles, f);
  });
  r.Register<RankListPanel>("RankListPanel", [](RankListPanel& p, const json& f, const TemplateContext& ctx) {
    p.content = ReadRef<engine::RectTransform>(f, "content", ctx);
  });
}

void RegisterItemCollect(ComponentRegistry& r) {
  r.Register<ItemCollectDialog>("ItemCollectDialog", [](ItemCollectDialog& d, const json& f, const TemplateContext& ctx) {
    UiComponents::ReadLayerFields(d, f);
    d.title = ReadRef<Text>(f, "title", ctx);
    d.description = ReadRef<Text>(f, "description", ctx);
    d.descriptionTime = ReadRef<Text>(f, "descriptionTime", ctx);
    d.firstPrizeText = ReadRef<Text>(f, "firstPrizeText", ctx);
    d.highScoreText = ReadRef<Text>(f, "highScoreText", ctx);
    d.myRankingText = ReadRef<Text>(f, "myRankingText", ctx);
    d.rankingRewardText = ReadRef<Text>(f, "rankingRewardText", ctx);
    d.userRankText = ReadRef<Text>(f, "userRankText", ctx);
    d.totalTexts = ReadRefs<Text>(f, "totalTexts", ctx);
    d.rankList = ReadRef<RankListPanel>(f, "rankList", ctx);
    d.emitter = ReadRef<engine::Image>(f, "emitter", ctx);
    ReadRoles(d.roles, f);
  });
  r.Register<RankingRewardDialog>("RankingRewardDialog", [](RankingRewardDialog& d, const json& f,
                                                            const TemplateContext& ctx) {
    UiComponents::ReadLayerFields(d, f);
    d.title = ReadRef<Text>(f, "title", ctx);
    d.firstPrizeText = ReadRef<Text>(f, "firstPrizeText", ctx);
    d.description = ReadRef<Text>(f, "description", ctx);
    ReadRefArray(d.prizes, f, "prizes", ctx);
    d.emitter = ReadRef<engine::Image>(f, "emitter", ctx);
    ReadRoles(d.roles, f);
  });
}

void RegisterItemCollectEnd(ComponentRegistry& r) {
  r.Register<ItemCollectRewardDialog>("ItemCollectRewardDialog", [](ItemCollectRewardDialog& d, const json& f,
                                                                    const TemplateContext& ctx) {
    UiComponents::ReadLayerFields(d, f);
    d.rankingRewardItem = ReadRef<RankingRewardItem>(f, "rankingRewardItem", ctx);
    d.noRankTipText = ReadRef<Text>(f, "noRankTipText", ctx);
    d.firstPrize = ReadRef<GameObject>(f, "firstPrize", ctx);
    ReadRefArray(d.getFlag, f, "getFlag", ctx);
    ReadRefArray(d.collectText, f, "collectText", ctx);
    d.userRankText = ReadRef<Text>(f, "userRankText", ctx);
    d.userCollectText = ReadRef<Text>(f, "userCollectText", ctx);
    d.title = ReadRef<Text>(f, "title", ctx);
    d.rankingText = ReadRef<Text>(f, "rankingText", ctx);
    d.collectRewardText = ReadRef<Text>(f, "collectRewardText", ctx);
    d.emitter = ReadRef<engine::Image>(f, "emitter", ctx);
    ReadRoles(d.roles, f);
  });
  r.Register<TurnTableDialog>("TurnTableDialog", [](TurnTableDialog& d, const json& f, const TemplateContext& ctx) {
    UiComponents::ReadLayerFields(d, f);
    d.rankList = ReadRef<RankListPanel>(f, "rankList", ctx);
    d.controller = ReadRef<RotateController>(f, "controller", ctx);
    ReadRefArray(d.rateNums, f, "rateNums", ctx);
    d.scorpionNumText = ReadRef<Text>(f, "scorpionNumText", ctx);
    d.rateText = ReadRef<Text>(f, "rateText", ctx);
    d.totalScorpionNumText = ReadRef<Text>(f, "totalScorpionNumText", ctx);
    d.title = ReadRef<Text>(f, "title", ctx);
    d.btnCollect = ReadRef<Text>(f, "btnCollect", ctx);
    d.btnSpin = ReadRef<Text>(f, "btnSpin", ctx);
    d.priceText = ReadRef<Text>(f, "priceText", ctx);
    ReadRefArray(d.animators, f, "animators", ctx);
    ReadRefArray(d.effects, f, "effects", ctx);
    d.resultAnimators = ReadRefs<engine::Animator>(f, "resultAnimators", ctx);
    d.resultEffects = ReadRefs<GameObject>(f, "resultEffects", ctx);
  });
}

}  // namespace

void EventComponents::Register() {
  ComponentRegistry& r = ComponentRegistry::Shared();
  ChristmasComponents::Register();
  PowerBallComponents::Register();
  StarRankComponents::Register();
  if (r.Has("WinningStreakDialog")) return;
  r.Register<WinningStreakDialog>("WinningStreakDialog", [](WinningStreakDialog& d, const json& f,
                                                            const TemplateContext& ctx) {
    UiComponents::ReadLayerFields(d, f);
    d.title = ReadRef<Text>(f, "title", ctx);
    d.description = ReadRef<Text>(f, "description", ctx);
    d.descriptionTime = ReadRef<Text>(f, "descriptionTime", ctx);
    d.foxPos = ReadRef<GameObject>(f, "foxPos", ctx);
    ReadRefArray(d.posObj, f, "posObj", ctx);
    ReadRefArray(d.groups, f, "groups", ctx);
  });
  r.Register<ChallengeTipDialog>("ChallengeTipDialog", [](ChallengeTipDialog& d, const json& f,
                                                          const TemplateContext& ctx) {
    UiComponents::ReadLayerFields(d, f);
    d.title = ReadRef<Text>(f, "title", ctx);
    d.description = ReadRef<Text>(f, "description", ctx);
    d.descriptionTime = ReadRef<Text>(f, "descriptionTime", ctx);
    d.goText = ReadRef<Text>(f, "goText", ctx);
  });
  r.Register<DiscountDialog>("DiscountDialog", [](DiscountDialog& d, const json& f, const TemplateContext& ctx) {
    UiComponents::ReadLayerFields(d, f);
    d.title = ReadRef<Text>(f, "title", ctx);
    d.description = ReadRef<Text>(f, "description", ctx);
    d.descriptionTitle = ReadRef<Text>(f, "descriptionTitle", ctx);
    d.discountText = ReadRef<Text>(f, "discountText", ctx);
    d.goText = ReadRef<Text>(f, "goText", ctx);
  });
  RegisterGoldenEgg(r);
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
  for (std::string_view name : kSceneDialogs) ShellDialogs::AddSceneDialog(manager, name);
}

}  // namespace bubble
