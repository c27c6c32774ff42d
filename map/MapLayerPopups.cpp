// The map's pop-ups and corner buttons: the returning-player wheel, the version check, the daily
// reward, the discount offer, the cash balance by the corner button and the download of the
// event maps' backgrounds.

#include <algorithm>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <system_error>
#include <string>

#include <nlohmann/json.hpp>

#include "core/common/GameData.h"
#include "core/common/KV.h"
#include "core/common/MathHelper.h"
#include "core/common/TimeHelper.h"
#include "core/net/BundleManager.h"
#include "core/net/BundleResourceBase.h"
#include "core/prefs/Prefs.h"
#include "core/prefs/PrefsKeyDef.h"
#include "core/prefs/PrefsMathHelperStore.h"
#include "economy/DailyRewardDialog.h"
#include "economy/RecommendTableDialog.h"
#include "engine/AssetBundle.h"
#include "engine/Device.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/RectTransform.h"
#include "engine/Resources.h"
#include "engine/Text.h"
#include "economy/RewardDialog.h"
#include "events/timed_offers/ActivityHelper.h"
#include "map/MapLayer.h"
#include "services/analytics/GameSensorsDataHelper.h"
#include "services/analytics/GameSensorsEvent.h"
#include "services/sdk/ABTestRemoteConfig.h"
#include "services/sdk/CompanySDKHelper.h"
#include "services/sdk/CompanySDKID.h"
#include "services/sdk/WagmoorHelper.h"
#include "services/sdk/WagmoorSDK.h"
#include "ui/layers/DialogHooks.h"
#include "ui/dialogs/UpdateGameDialog.h"
#include "ui/dialogs/UpdateSuccessDialog.h"
#include "ui/layers/LayerDef.h"

namespace bubble {
namespace {

// When the remote version equals this text, CheckVersion queues neither dialog but still records
// the installed version.
constexpr const char* kNoRemoteVersion = "-1";
// The five Chinese texts are property values sent with tracking events, not captions on screen, so
// they bypass the language tables and a changed one would no longer match the reports gathered so
// far.
constexpr const char* kAutoPopUp = "主动弹出";
constexpr const char* kDailyAutoWay = "自动弹出";
constexpr const char* kDailyFixedWay = "固定入口进入";
constexpr const char* kDiscountEventType = "技能升级折扣活动";
constexpr const char* kCashPageWay = "地图界面入口";
// Timing of the balance's count-up: a gain above 0.1 is split into ten steps of 0.1 s, about a
// second in all, while a smaller one climbs by 0.01 a step, so 0.05 takes about half a second.
constexpr double kCashStepSeconds = 0.1;
constexpr float kCashFineStep = 0.01f;
constexpr float kCashCoarseAbove = 0.1f;
constexpr int kCashSteps = 10;

// Counts the dots and adds one, so "1.4.2" has 3 parts.
int Parts(const std::string& version) { return static_cast<int>(std::count(version.begin(), version.end(), '.')) + 1; }

// The remote version names a newer app. Versions with another number of parts, or that are no
// dotted numbers, announce nothing.
bool UpdateAnnounced(const std::string& remote, const std::string& installed) {
  // The shape is compared before the numbers: "1.4" against "1.4.0" is 2 parts against 3 and
  // counts as no update, whatever the numbers say.
  if (Parts(remote) != Parts(installed)) {
    // The remote text can have any length, so the log takes 32 characters of it at most.
    engine::Log::Warning("Remote app version \"", remote.substr(0, 32), "\" has another number of parts than \"",
                         installed, "\"; no update is offered");
    return false;
  }
  return UpdateGameDialog::NewerVersionAnnounced(remote, installed);
}

// Zero padding gives each date eight digits, 5 March 2024 becoming "20240305". CheckVersion
// compares this text for equality with the stored one, so a changed format would make the update
// dialog come up once more on the same day.
std::string TodayCompact() {
  const engine::CalendarTime t = TimeHelper::GetDateTimeNow();
  char text[16];
  std::snprintf(text, sizeof text, "%04d%02d%02d", t.year, t.month, t.day);
  return text;
}

// Works out the day from the shared store and today's date at the moment of the call; both ways
// into the daily reward use it for their reports, so they count days alike.
int DailyRewardDay() { return MathHelper::GetDailyRewardDay(PrefsMathHelperStore::Shared(), TimeHelper::GetDateNow()); }

std::string CashText(float amount) { return WagmoorHelper::CashText(static_cast<double>(amount)); }

// The remote bundle's address and digest, settings of the deployment; empty for none.
BundleResourceBase RemoteResourceDescription() {
  BundleResourceBase description;
  description.name = MapLayer::RemoteResourceBundleName;
  description.location = BundleResourceLocation::Remote;
  engine::Resources& resources = engine::Resources::Shared();
  // Without a settings file the address stays empty, which CheckRemoteResources takes as having
  // nowhere to download from.
  if (!resources.TextExists(MapLayer::kMapSettingsPath)) return description;
  try {
    const nlohmann::json& settings = resources.LoadJson(MapLayer::kMapSettingsPath);
    // A missing key gives an empty text, but a value of another type throws and ends in the
    // handler below.
    description.url = settings.value("remoteResourceUrl", std::string());
    description.md5 = settings.value("remoteResourceMd5", std::string());
  } catch (const std::exception& e) {
    // A settings file that can't be read doesn't stop the map: the error is logged and the
    // description goes back with whatever was filled in before the failure.
    engine::Log::Error("Map settings ", MapLayer::kMapSettingsPath, " not read: ", e.what());
  }
  return description;
}

}  // namespace

// For the daily reward the entrance is "1" when the dialog comes up by itself and "2" when it is
// opened from a button, and the tab carries the reward day.
void MapLayer::Statistic(const std::string& operation, const std::string& entrance, const std::string& tab) {
  CompanySDKHelper::StatisticsFor103(CompanySDKID::IDForProtocol103, operation, "", entrance, tab);
}

void MapLayer::MainClick(const std::string& whichType) {
  GameSensorsDataHelper::Track(GameSensorsEvent::BUBBLE_MAIN_CLICK, {KV::New("which_type", whichType)});
}

// Sets the downloaded flag twice: at once from the file on disk, then from the outcome of the
// load, so a file that exists but doesn't load ends as not downloaded. With applyResource false
// the bundle is loaded but no background changes.
void MapLayer::CheckRemoteResources(bool applyResource) {
  BundleManager& bundles = BundleManager::Instance();
  const std::string path = bundles.GetRemoteBundlePath(RemoteResourceBundleName);
  std::error_code missing;
  // The overload with an error code doesn't throw: a path that can't be examined simply counts as
  // not downloaded.
  mIsRemoteResourcesDownloaded = !path.empty() && std::filesystem::exists(path, missing);
  const BundleResourceBase description = RemoteResourceDescription();
  if (description.url.empty() && !mIsRemoteResourcesDownloaded) return;  // nowhere to fetch it from
  // The load can finish after the layer is gone, so the callback holds a handle and checks it,
  // where a plain pointer could dangle.
  engine::Handle<MapLayer> self(this);
  bundles.LoadBundleAsync(RemoteResourceBundleName, &description, [self, applyResource](BundleManager::BundlePtr bundle) {
    MapLayer* map = self.get();
    if (!map) return;
    map->mIsRemoteResourcesDownloaded = bundle != nullptr;
    if (!bundle || !applyResource) return;
    // Without a bundle the event maps keep the backgrounds that come with the layer.
    const auto apply = [&](const char* sprite, const char* path) {
      // A bundle may carry one of the two backgrounds; the one it lacks keeps its present picture.
      if (!bundle->Contains(sprite)) return;
      if (engine::GameObject* bg = map->gameObject()->Find(path))
        if (auto* image = bg->GetComponent<engine::Image>()) image->SetSprite(bundle->LoadSprite(sprite));
    };
    // These paths follow the tree that MapLayout builds: the view's name, then "Content", then
    // "bg". Renaming a node there would make the lookup fail without any message.
    apply("bg_Challenge", "ChallengeMap/Content/bg");
    apply("bg_Christmas", "ChristmasMap/Content/bg");
  }, 0);
}

void MapLayer::InitRecommendDialog() {
  if (!NeedShowWagmoorBecauseOfRecommenDialog) return;
  // Cleared when the dialog is queued, not when it shows, so a second call in between doesn't
  // queue it twice.
  NeedShowWagmoorBecauseOfRecommenDialog = false;
  QueueDialog([] { RecommendTableDialog::Show(); });
}

// Chooses between two dialogs. With 1.2.0 installed and 1.3.0 announced, the update dialog is
// queued once a day; after the update nothing newer is announced, the last recorded version is
// still 1.2.0, and the success dialog is queued instead.
void MapLayer::CheckVersion() {
  Prefs& prefs = Prefs::Instance();
  const std::string remote = DialogHooks::Shared().remoteAppVersion();
  const std::string installed = engine::Device::Shared().AppVersion();
  if (remote != kNoRemoteVersion) {
    if (!UpdateAnnounced(remote, installed)) {
      // An empty record means no version was checked before, as on a new installation, so there is
      // no update to celebrate.
      const std::string last = prefs.GetString(PrefsKeyDef::LAST_CHECK_VERSION);
      if (!last.empty() && last != installed) QueueDialog([] { UpdateSuccessDialog::Show(); });
    } else if (const std::string today = TodayCompact(); today != prefs.GetString(PrefsKeyDef::UPDATE_DIALOG_SHOW_DATE)) {
      // The date is stored on queueing, so further visits of the map on the same day add no second
      // dialog.
      prefs.SetString(PrefsKeyDef::UPDATE_DIALOG_SHOW_DATE, today);
      // Both versions are captured by copy because the entry can run after this method has
      // returned. The reports sit inside it so that they are sent with the dialog, not with the
      // decision.
      QueueDialog([remote, installed] {
        CompanySDKHelper::StatisticsFor103(CompanySDKID::IDForProtocol103, CompanySDKID::Protocol103OperationCode::BUBBLE_UPDATE_SHOW,
                                           "", "", "");
        GameSensorsDataHelper::Track(GameSensorsEvent::BUBBLE_UPDATE_SHOW,
                                     {KV::New("game_now_version", installed), KV::New("update_version", remote)});
        UpdateGameDialog::Show();
      });
    }
  }
  // Has to come after the comparison above: written earlier, the record would equal the installed
  // version and the success dialog could never be queued.
  prefs.SetString(PrefsKeyDef::LAST_CHECK_VERSION, installed);
}

// Besides refreshing the picture, decides whether the daily reward pops up by itself: not a first
// visit, a reward still to collect today, and the layer present when its turn comes.
void MapLayer::SetDailyRewardImage() {
  RefreshDailyRewardImage();
  Prefs& prefs = Prefs::Instance();
  // The default of true makes a missing key count as the first visit.
  if (prefs.GetBool(PrefsKeyDef::FIRST_PLAY_GAME, true)) {
    // The very first visit of the map never opens with the daily reward.
    prefs.SetBool(PrefsKeyDef::FIRST_PLAY_GAME, false);
  } else {
    needShowDailyReward = true;
  }
  if (!DailyRewardDialog::CanCollectToday() || !needShowDailyReward) return;
  QueueDialog([this] {
    // Checked before the reports, so a dialog that can't open isn't counted as shown.
    if (!HasLayer(LayerDef::LAYER_DAILYREWARDDIALOG)) return;
    // Taken when the dialog's turn comes, not when it is queued, so a wait past midnight reports
    // the new day.
    const int day = DailyRewardDay();
    Statistic(CompanySDKID::Protocol103OperationCode::BUBBLE_DAILYREWARD_SHOW, "1", std::to_string(day));
    GameSensorsDataHelper::Track(GameSensorsEvent::BUBBLE_DAILYREWARD_SHOW,
                                 {KV::New("dailyreward_way", kDailyAutoWay), KV::New("dailyreward_day", day)});
    PushKnownLayer(LayerDef::LAYER_DAILYREWARDDIALOG);
  });
}

// InitUnderBtnImage clears needShowDailyRewardImage while the cash feature shows; without that
// test the daily picture would replace the cash picture on the same button.
void MapLayer::RefreshDailyRewardImage() {
  if (needShowDailyRewardImage && underBtn && dailyRewardImage) underBtn->SetSprite(dailyRewardImage);
}

// The corner button leads to the cash page while that feature shows, and to the daily reward
// otherwise. The fixed entrance goes straight to the daily reward and skips the click reports.
void MapLayer::OpenDailyReward(bool fixedEntrance) {
  if (!fixedEntrance) {
    if (WagmoorHelper::CanShowWagmoor()) {
      MainClick("礼品卡按钮");
      Statistic("bubble_wagmoor_click", "1", "");
      // Until the SDK is ready the reward dialog appears in its loading form and the page's show
      // event is not sent.
      if (!WagmoorHelper::IsSDKReady()) {
        RewardDialog::Show(0, RewardDialog::kCashLoading, false);
        return;
      }
      GameSensorsDataHelper::TrackWithLevelInfo(GameSensorsEvent::BUBBLE_WAGMOOR_SHOW, {KV::New("show_type", kCashPageWay)});
      WagmoorHelper::OpenDetail();
      return;
    }
    MainClick("签到按钮");
  }
  if (!HasLayer(LayerDef::LAYER_DAILYREWARDDIALOG)) return;
  const int day = DailyRewardDay();
  Statistic(CompanySDKID::Protocol103OperationCode::BUBBLE_DAILYREWARD_SHOW, "2", std::to_string(day));
  GameSensorsDataHelper::Track(GameSensorsEvent::BUBBLE_DAILYREWARD_SHOW,
                               {KV::New("dailyreward_way", kDailyFixedWay), KV::New("dailyreward_day", day)});
  PushKnownLayer(LayerDef::LAYER_DAILYREWARDDIALOG);
}

void MapLayer::ShowDiscountDialog() {
  // Reset first, so the flag is true afterwards just when this call has queued the dialog.
  needShowDiscount = false;
  GameData& data = GameData::Instance();
  data.currentActivityID = ActivityHelper::CheckActivity();
  Prefs& prefs = Prefs::Instance();
  if (data.currentActivityID <= 0 || !prefs.GetBool(PrefsKeyDef::NEED_SHOW_ACTIVITY)) return;
  needShowDiscount = true;
  QueueDialog([this] {
    if (!HasLayer(LayerDef::LAYER_DISCOUNTDIALOG)) return;
    Prefs& p = Prefs::Instance();
    // Read before it is cleared below, so is_first is true for the first report alone.
    const bool first = p.GetBool(PrefsKeyDef::BUBBLE_EVENT_SHOW_DISCOUNT, true);
    GameSensorsDataHelper::Track(GameSensorsEvent::BUBBLE_EVENT_SHOW,
                                 {KV::New("event_type", kDiscountEventType), KV::New("is_first", first),
                                  KV::New("show_time", kAutoPopUp)});
    p.SetBool(PrefsKeyDef::BUBBLE_EVENT_SHOW_DISCOUNT, false);
    PushKnownLayer(LayerDef::LAYER_DISCOUNTDIALOG);
    // Cleared after the push: if the layer is missing, the entry returns early and the request
    // stays for a later visit.
    p.SetBool(PrefsKeyDef::NEED_SHOW_ACTIVITY, false);
  });
}

// Gives a button its picture and slot. A null sprite or parent leaves that part as it is, and a
// null button is ignored.
void MapLayer::SetBtnSprite(engine::Image* btn, const std::shared_ptr<engine::Sprite>& sprite, engine::GameObject* parent) {
  if (!btn) return;
  if (sprite) btn->SetSprite(sprite);
  if (parent) btn->gameObject()->SetParent(parent);
  // Follows the sprite change because the native size comes from the current sprite.
  btn->SetNativeSize();
  // Brings the button back to its slot's origin, whatever offset it had before the move.
  if (auto* rect = btn->rectTransform()) rect->SetAnchoredPosition({});
}

void MapLayer::InitUnderBtnImage() {
  // An index beyond the list gives null, which SetBtnSprite takes as keeping the present picture.
  const auto pick = [](const std::vector<std::shared_ptr<engine::Sprite>>& list, std::size_t i) {
    return i < list.size() ? list[i] : nullptr;
  };
  const bool cash = WagmoorHelper::CanShowWagmoor();
  // Our map has its own fixed "Daily" button, so the corner's daily-reward form would only repeat
  // it: the "Under" button shows with the cash feature, where it holds the balance instead of a
  // caption.
  if (engine::Image* under = underBtn.get()) {
    under->gameObject()->SetActive(cash);
    if (engine::GameObject* caption = under->gameObject()->Find("Label")) caption->SetActive(!cash);
  }
  if (cash) {
    // With cash the two buttons trade slots: "Tip" moves to the side and "Under" into the bottom
    // bar.
    SetBtnSprite(tipBtn.get(), pick(UnderBtnImages, 0), underBtnParent.get());
    Statistic(CompanySDKID::Protocol103OperationCode::BUBBLE_WAGMOOR_SHOW, "1", "");
    // With the level reward valid, picture 1 is used and the balance is filled in; otherwise
    // picture 0, and the balance is left alone.
    SetBtnSprite(underBtn.get(), pick(TipBtnImages, ABTestRemoteConfig::DidWagmoorLevelRewardValid() ? 1 : 0),
                 tipBtnParent.get());
    if (ABTestRemoteConfig::DidWagmoorLevelRewardValid()) InitTipTextForWagmoor();
    needShowDailyRewardImage = false;
  } else {
    SetBtnSprite(underBtn.get(), pick(UnderBtnImages, 1), underBtnParent.get());
    SetBtnSprite(tipBtn.get(), pick(UnderBtnImages, 0), tipBtnParent.get());
    needShowDailyRewardImage = true;
  }
}

void MapLayer::InitTipTextForWagmoor() {
  engine::Text* balance = tipText.get();
  if (!balance) return;
  Prefs& prefs = Prefs::Instance();
  const float cash = WagmoorSDK::GetCash();
  balance->gameObject()->SetActive(true);
  // The plus-amount is switched through its parent node, which holds nothing but that text.
  engine::GameObject* plus = AddWagmoorCashText ? AddWagmoorCashText->gameObject()->parent() : nullptr;
  if (prefs.GetBool(PrefsKeyDef::NEED_PLAY_MAP_WAGMOOR_CASH_ANI)) {
    float from = 0.f;
    try {
      // Throws both for a text that is no number and for one out of range; either way the count
      // starts at 0.
      from = std::stof(prefs.GetString(PrefsKeyDef::LAST_MAP_SHOW_WAGMOOR_CASH, "0"));
    } catch (const std::exception&) {
      engine::Log::Warning("Map: the cash shown last is no number; the count-up starts at 0");
    }
    balance->SetText(CashText(from));
    if (engine::Text* added = AddWagmoorCashText.get()) {
      char text[32];
      std::snprintf(text, sizeof text, "+%.2f", static_cast<double>(cash - from));
      added->SetText(text);
      if (plus) plus->SetActive(true);
    }
    // Cleared before the routine runs, so the next call shows the plain balance instead of
    // counting again.
    prefs.SetBool(PrefsKeyDef::NEED_PLAY_MAP_WAGMOOR_CASH_ANI, false);
    StartRoutine(PlayTipTextAni(from, cash));
  } else {
    if (plus) plus->SetActive(false);
    balance->SetText(CashText(cash));
  }
  // Written after the old amount was read above; it is where the next count-up starts.
  prefs.SetString(PrefsKeyDef::LAST_MAP_SHOW_WAGMOOR_CASH, std::to_string(cash));
}

engine::Routine MapLayer::PlayTipTextAni(float from, float to) {
  const float step = to - from > kCashCoarseAbove ? (to - from) / kCashSteps : kCashFineStep;
  while (from < to) {
    co_await engine::WaitForSeconds(kCashStepSeconds);
    // The cap makes the last step land exactly on the target, even when rounded steps would pass
    // it.
    from = std::min(from + step, to);
    // Fetched anew after each wait, since the label may have gone in the meantime.
    if (engine::Text* balance = tipText.get()) balance->SetText(CashText(from));
  }
}

}  // namespace bubble
