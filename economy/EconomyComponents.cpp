/*
 * Connects the economy's classes to the object templates: small reader functions copy a template's
 * JSON fields into the public members of a dialog, counter or offer, and a registration step files
 * the class with its reader under a name. The dialog readers first hand the shared layer fields to
 * UiComponents and then resolve their own references through the template context. Arrays of fixed
 * size take as many entries as both sides have. Registration goes into the shared
 * ComponentRegistry and belongs before the making of the scene dialogs, because those are built
 * from templates that refer to the classes by name.
 */
#include "economy/EconomyComponents.h"

#include <string>

#include <nlohmann/json.hpp>

#include "core/resources/AnimationEvent.h"
#include "economy/ADCoinDialog.h"
#include "economy/CoinsController.h"
#include "economy/DonutsController.h"
#include "economy/DonutsExchangeDialog.h"
#include "economy/PackGetDialog.h"
#include "economy/PiggyBankDialog.h"
#include "economy/PiggyLockedDialog.h"
#include "economy/RecommendItem.h"
#include "economy/RewardDialog.h"
#include "economy/StoreDialog.h"
#include "engine/Button.h"
#include "engine/ComponentRegistry.h"
#include "engine/Image.h"
#include "engine/LinearLayoutGroup.h"
#include "engine/Sprite.h"
#include "engine/TemplateFields.h"
#include "engine/Text.h"
#include "ui/layers/Dialog.h"
#include "ui/dialogs/ShellDialogs.h"
#include "ui/UiComponents.h"

namespace bubble {
namespace {

using engine::ComponentRegistry;
using engine::TemplateContext;
using engine::TemplateFields::ReadRef;
using engine::TemplateFields::ReadRefs;
using engine::Text;
using nlohmann::json;

void ReadStoreFields(StoreDialog& d, const json& f, const TemplateContext& ctx) {
  UiComponents::ReadLayerFields(d, f);
  d.pack1Item = ReadRef<engine::GameObject>(f, "pack1Item", ctx);
  d.NoAdsItem = ReadRef<engine::GameObject>(f, "NoAdsItem", ctx);
  d.oneTime = ReadRef<Text>(f, "oneTime", ctx);
  d.off43 = ReadRef<Text>(f, "off43", ctx);
  d.off32 = ReadRef<Text>(f, "off32", ctx);
  d.popular = ReadRef<Text>(f, "popular", ctx);
  d.noAdsTip = ReadRef<Text>(f, "noAdsTip", ctx);
  d.title = ReadRef<engine::Image>(f, "title", ctx);
  d.countDown = ReadRef<Text>(f, "countDown", ctx);
  // The images are optional: without an array the slots keep their values. With two slots and
  // three names the third name is ignored, and an entry that is no string leaves its slot as it
  // was.
  if (auto it = f.find("titleImages"); it != f.end() && it->is_array()) {
    for (std::size_t i = 0; i < d.titleImages.size() && i < it->size(); ++i)
      if ((*it)[i].is_string()) d.titleImages[i] = engine::Sprite::Load((*it)[i].get<std::string>());
  }
}

void ReadPackGetFields(PackGetDialog& d, const json& f, const TemplateContext& ctx) {
  UiComponents::ReadLayerFields(d, f);
  d.coinEffect = ReadRef<engine::GameObject>(f, "coinEffect", ctx);
  d.coinText = ReadRef<Text>(f, "coinText", ctx);
  d.bombText = ReadRef<Text>(f, "bombText", ctx);
  d.beamText = ReadRef<Text>(f, "beamText", ctx);
  d.hammerText = ReadRef<Text>(f, "hammerText", ctx);
  d.moneyText = ReadRef<Text>(f, "moneyText", ctx);
  d.okText = ReadRef<Text>(f, "okText", ctx);
}

void ReadExchangeFields(DonutsExchangeDialog& d, const json& f, const TemplateContext& ctx) {
  UiComponents::ReadLayerFields(d, f);
  d.desc = ReadRef<Text>(f, "desc", ctx);
  d.coins = ReadRef<Text>(f, "coins", ctx);
  d.okBtn = ReadRef<Text>(f, "okBtn", ctx);
  d.coinsMinus = ReadRef<engine::Button>(f, "coinsMinus", ctx);
  d.coinsAdd = ReadRef<engine::Button>(f, "coinsAdd", ctx);
  d.donuts = ReadRef<Text>(f, "donuts", ctx);
  // A template without a rate keeps the value the class starts with; a rate of a type that cannot
  // be converted makes the JSON library throw.
  d.rate = f.value("rate", d.rate);
}

void ReadPiggyBankFields(PiggyBankDialog& d, const json& f, const TemplateContext& ctx) {
  UiComponents::ReadLayerFields(d, f);
  // The order in the template matters: PiggyBankDialog::ShowContent shows panel 0 for the unlock
  // notice, 1 for a filling bank and 2 for a full one.
  const auto refs = ReadRefs<engine::GameObject>(f, "contents", ctx);
  for (std::size_t i = 0; i < d.contents.size() && i < refs.size(); ++i) d.contents[i] = refs[i];
  // Runs parallel to the panels: ShowContent moves the pig into the container with the index of
  // the panel it shows, so both lists need the same order.
  const auto containers = ReadRefs<engine::GameObject>(f, "piggyContainers", ctx);
  for (std::size_t i = 0; i < d.piggyContainers.size() && i < containers.size(); ++i) d.piggyContainers[i] = containers[i];
  // Pairs a member's address with its template key, so the loop writes through the pointer. The
  // first pair fixes the element type, which means that a new entry has to be a Text handle as
  // well.
  for (auto [field, key] : {std::pair{&d.title, "title"}, {&d.unlockTitle, "unlockTitle"}, {&d.unlockText1, "unlockText1"},
                            {&d.unlockText2, "unlockText2"}, {&d.listTitle, "listTitle"}, {&d.normalText, "normalText"},
                            {&d.levelText, "levelText"}, {&d.fullText, "fullText"}, {&d.hammerText, "hammerText"},
                            {&d.buyBtnText, "buyBtnText"}, {&d.discountTimerText, "discountTimerText"},
                            {&d.currentBankJewelText, "currentBankJewelText"}})
    *field = ReadRef<Text>(f, key, ctx);
  d.buyBtn = ReadRef<engine::GameObject>(f, "buyBtn", ctx);
  d.piggyObj = ReadRef<engine::GameObject>(f, "piggyObj", ctx);
  d.coinEffect = ReadRef<engine::GameObject>(f, "coinEffect", ctx);
}

void ReadRewardFields(RewardDialog& d, const json& f, const TemplateContext& ctx) {
  UiComponents::ReadLayerFields(d, f);
  d.m_Info = ReadRef<Text>(f, "m_Info", ctx);
  d.btnOK = ReadRef<engine::GameObject>(f, "btnOK", ctx);
  d.okText = ReadRef<Text>(f, "okText", ctx);
  d.btnClose = ReadRef<engine::GameObject>(f, "btnClose", ctx);
  if (auto it = f.find("tipImgs"); it != f.end() && it->is_array())
    for (std::size_t i = 0; i < d.tipImgs.size() && i < it->size(); ++i) d.tipImgs[i] = UiComponents::ReadSprite((*it)[i]);
  d.tipImage = ReadRef<engine::Image>(f, "tipImage", ctx);
  d.tipImage2 = ReadRef<engine::Image>(f, "tipImage2", ctx);
  d.coinEffect = ReadRef<engine::GameObject>(f, "coinEffect", ctx);
  d.videoBtns = ReadRef<engine::GameObject>(f, "videoBtns", ctx);
  d.verticalLayoutGroup = ReadRef<engine::LinearLayoutGroup>(f, "verticalLayoutGroup", ctx);
}

void ReadADCoinFields(ADCoinDialog& d, const json& f, const TemplateContext& ctx) {
  UiComponents::ReadLayerFields(d, f);
  d.tipText = ReadRef<Text>(f, "tipText", ctx);
  d.noText = ReadRef<Text>(f, "noText", ctx);
  d.watchText = ReadRef<Text>(f, "watchText", ctx);
}

}  // namespace

void EconomyComponents::Register() {
  ComponentRegistry& r = ComponentRegistry::Shared();
  // StoreDialog is registered first and stands for the whole set, so a second call stops here
  // before it registers a name twice.
  if (r.Has("StoreDialog")) return;
  r.Register<StoreDialog>("StoreDialog", ReadStoreFields);
  r.Register<PackGetDialog>("PackGetDialog", ReadPackGetFields);
  r.Register<DonutsExchangeDialog>("DonutsExchangeDialog", ReadExchangeFields);
  r.Register<PiggyBankDialog>("PiggyBankDialog", ReadPiggyBankFields);
  // PiggyBankDialog::Awake looks for this component on the pig and joins its handler, which
  // switches the coin burst on during the break.
  AnimationEvent::RegisterComponent();  // the pig's animation event
  r.Register<PiggyLockedDialog>("PiggyLockedDialog", [](PiggyLockedDialog& d, const json& f, const TemplateContext& ctx) {
    UiComponents::ReadLayerFields(d, f);
    d.okText = ReadRef<Text>(f, "okText", ctx);
    d.unlockText = ReadRef<Text>(f, "unlockText", ctx);
  });
  r.Register<RewardDialog>("RewardDialog", ReadRewardFields);
  r.Register<ADCoinDialog>("ADCoinDialog", ReadADCoinFields);
  // From here on the readers skip ReadLayerFields: these classes take nothing but the fields named
  // here.
  r.Register<CoinsController>("CoinsController", [](CoinsController& c, const json& f, const TemplateContext& ctx) {
    c.m_CoinsNumText = ReadRef<Text>(f, "m_CoinsNumText", ctx);
    c.btn = ReadRef<engine::Button>(f, "btn", ctx);
    c.plusImg = ReadRef<engine::Image>(f, "plusImg", ctx);
  });
  r.Register<DonutsController>("DonutsController", [](DonutsController& c, const json& f, const TemplateContext& ctx) {
    c.m_CoinsNumText = ReadRef<Text>(f, "m_CoinsNumText", ctx);
  });
  r.Register<RecommendItem>("RecommendItem", [](RecommendItem& c, const json& f, const TemplateContext& ctx) {
    c.items = ReadRefs<engine::GameObject>(f, "items", ctx);
    c.noAdsTip = ReadRef<Text>(f, "noAdsTip", ctx);
    c.price = ReadRef<Text>(f, "price", ctx);
  });
}

void EconomyComponents::AddSceneDialogs(LayerManager& manager) {
  // An error for a missing template leaves the loop at that name, so a failure on StoreDialog
  // means PiggyBankDialog is not added either.
  for (std::string_view name : kSceneDialogs) ShellDialogs::AddSceneDialog(manager, name);
}

}  // namespace bubble
