/*
 * Makes the Christmas event's layers and widgets known to the component registry, each under a
 * name and with a function that binds its template fields. Register is the single entry point; it
 * passes the shared registry to three helpers, for the shop, the simple dialogs and the ranking,
 * and does nothing on a repeated call. The helpers do not depend on each other's order.
 */
#include "events/christmas/ChristmasComponents.h"

#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/ParticleSystem.h"
#include "engine/Text.h"
#include "events/RankingRewardItem.h"
#include "events/christmas/ChristmasDialog.h"
#include "events/christmas/ChristmasHelpDialog.h"
#include "events/christmas/ChristmasRankListPanel.h"
#include "events/christmas/ChristmasRewardDialog.h"
#include "events/christmas/ChristmasStoreDialog.h"
#include "events/christmas/ChristmasStoreItem.h"
#include "events/christmas/ChristmasTipDialog.h"
#include "events/christmas/SnowController.h"
#include "events/christmas/SnowflakesController.h"
#include "ui/UiComponents.h"

namespace bubble {
namespace {

using engine::ComponentRegistry;

// Each read call pairs a member with the field name used in the template. The name is a plain
// string that the compiler cannot check, so renaming a member or a template field means keeping
// both sides in step here.
void RegisterShop(ComponentRegistry& r) {
  UiComponents::RegisterLayer<ChristmasStoreDialog>(r, "ChristmasStoreDialog", [](auto& d, const auto& read) {
    read(d.title, "title");
    read(d.sprites, "sprites");
    read(d.children, "children");
  });
  UiComponents::RegisterWidget<ChristmasStoreItem>(r, "ChristmasStoreItem", [](auto& s, const auto& read) {
    read(s.item, "item");
    read(s.textParent, "textParent");
    read(s.infinite, "infinite");
    read(s.costCount, "costCount");
    read(s.button, "button");
    read(s.soldOut, "soldOut");
    read(s.off, "off");
  });
  UiComponents::RegisterWidget<SnowController>(r, "SnowController", [](auto& c, const auto& read) {
    read(c.particle, "particle");
  });
  // The odd field name is part of the binding and has to match the template letter for letter.
  UiComponents::RegisterWidget<SnowflakesController>(r, "SnowflakesController", [](auto& c, const auto& read) {
    read(c.m_CoinsNumText, "m_CoinsNumText");
  });
}

// Both types are registered as layers, not widgets, like the other dialogs of the event.
void RegisterDialogs(ComponentRegistry& r) {
  UiComponents::RegisterLayer<ChristmasTipDialog>(r, "ChristmasTipDialog", [](auto& d, const auto& read) {
    read(d.okText, "okText");
    read(d.descriptionText, "descriptionText");
  });
  UiComponents::RegisterLayer<ChristmasHelpDialog>(r, "ChristmasHelpDialog", [](auto& d, const auto& read) {
    read(d.guideText, "guideText");
    read(d.delayObjs, "delayObjs");
  });
}

void RegisterRanking(ComponentRegistry& r) {
  // The panel binds no template fields, hence the empty function; the registration itself is still
  // needed for the registry to know the name.
  UiComponents::RegisterWidget<ChristmasRankListPanel>(r, "ChristmasRankListPanel", [](auto&, const auto&) {});
  // A new template field on this dialog needs a line here too, since only the members listed are
  // bound.
  UiComponents::RegisterLayer<ChristmasDialog>(r, "ChristmasDialog", [](auto& d, const auto& read) {
    read(d.title, "title");
    read(d.endTime, "endTime");
    read(d.myRanking, "myRanking");
    read(d.userRank, "userRank");
    read(d.firstPrize, "firstPrize");
    read(d.tips, "tips");
    read(d.highScore, "highScore");
    read(d.rewardButton, "rewardButton");
    read(d.collected, "collected");
    read(d.rankList, "rankList");
    read(d.prizeImages, "prizeImages");
  });
  UiComponents::RegisterLayer<ChristmasRewardDialog>(r, "ChristmasRewardDialog", [](auto& d, const auto& read) {
    read(d.title, "title");
    read(d.rankingText, "rankingText");
    read(d.collectRewardText, "collectRewardText");
    read(d.userRankText, "userRankText");
    read(d.userCollectText, "userCollectText");
    read(d.noRankTipText, "noRankTipText");
    read(d.rankingRewardItem, "rankingRewardItem");
    read(d.firstPrize, "firstPrize");
    read(d.getFlag, "getFlag");
    read(d.collectText, "collectText");
  });
}

}  // namespace

void ChristmasComponents::Register() {
  ComponentRegistry& r = ComponentRegistry::Shared();
  // One name stands for the whole set. RegisterShop adds it on the first call, so later calls stop
  // here; if that registration is renamed or moved out, this test must follow, or a second call
  // would register everything again.
  if (r.Has("ChristmasStoreDialog")) return;
  RegisterShop(r);
  RegisterDialogs(r);
  RegisterRanking(r);
}

}  // namespace bubble
