/*
 * Books paid grants in the player's stored settings and reports them to analytics. A purchase
 * first goes through UpdatePayCount, which stamps the pay times, records the good, adds its price
 * to the total and may switch adverts off; ExportGameSensors then sends the report, taking the
 * entrance label stored beforehand by SetShopEntrance. The bought-goods list is parsed from a JSON
 * record on first need and shared in memory by the lookups and the booking, while the total is
 * read from the settings store at each use.
 */
#include "economy/PayCountHelper.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <utility>

#include <nlohmann/json.hpp>

#include "core/common/KV.h"
#include "core/common/MathHelper.h"
#include "core/prefs/Prefs.h"
#include "core/prefs/PrefsKeyDef.h"
#include "core/common/TimeHelper.h"
#include "engine/Log.h"
#include "engine/SettingsStore.h"
#include "services/analytics/Analytics.h"
#include "services/sdk/CompanySDKHelper.h"
#include "services/ads/GameAdsController.h"
#include "services/analytics/GameSensorsDataHelper.h"

namespace bubble {
namespace {

constexpr const char* kBuyIdsMember = "excel";
constexpr const char* kEmptyRecord = "{}";

// The array's size is part of its type: raise 14 with a new good. A size larger than the list
// would leave empty pairs, and an empty identifier would match one of them.
constexpr std::array<std::pair<std::string_view, std::string_view>, 14> kPayItemNames{{
    {"glenmarrow.noads", "去广告"},
    {"glenmarrow.pack1", "200金币+2炸弹+2激光"},
    {"glenmarrow.iap1", "15金币"},
    {"glenmarrow.iap2", "50金币"},
    {"glenmarrow.iap3", "160金币"},
    {"glenmarrow.iap4", "400金币"},
    {"glenmarrow.iap5", "1200金币"},
    {"glenmarrow.iap6", "2500金币"},
    {"glenmarrow.bank0", "1存钱罐110金币半价"},
    {"glenmarrow.bank1", "存钱罐110金币"},
    {"glenmarrow.bank2", "存钱罐200金币"},
    {"glenmarrow.bank3", "存钱罐300金币"},
    {"glenmarrow.xmas1", "圣诞节大礼包"},
    {"glenmarrow.xmas2", "圣诞节每日礼包"},
}};

std::vector<std::string> ParseBuyIds(const std::string& text) {
  std::vector<std::string> ids;
  // With exceptions off, broken text yields a discarded value, so a damaged record reads as an
  // empty list and does not stop the game.
  const nlohmann::json record = nlohmann::json::parse(text, nullptr, false);
  if (record.is_discarded() || !record.is_object()) {
    engine::Log::Error("The bought-goods record \"", PrefsKeyDef::HAS_BUY_IDS, "\" is no JSON object; read as empty: ", text);
    return ids;
  }
  const auto it = record.find(kBuyIdsMember);
  if (it == record.end()) return ids;
  if (!it->is_array()) {
    engine::Log::Error("The bought-goods record's \"", kBuyIdsMember, "\" is no array; read as empty");
    return ids;
  }
  for (const nlohmann::json& id : *it) {
    if (!id.is_string()) {
      engine::Log::Warning("The bought-goods record holds a value that is no identifier; skipped: ", id.dump());
      continue;
    }
    std::string value = id.get<std::string>();
    // Drops repeats and keeps first-seen order: {"excel": ["a", 3, "a"]} gives just "a", with a
    // warning for the 3.
    if (std::find(ids.begin(), ids.end(), value) == ids.end()) ids.push_back(std::move(value));
  }
  return ids;
}

}  // namespace

void PayCountHelper::UpdatePayCount(std::optional<std::string_view> productId) {
  if (!hasBuyIDs) LoadBuyIDs();

  Prefs& prefs = Prefs::Instance();
  // An absent stamp marks the first payment; the same second is reported and stored, and later
  // grants leave it alone.
  if (prefs.GetString(PrefsKeyDef::FIRST_PAY_TIMESTAMP, "").empty()) {
    const std::int64_t now = TimeHelper::GetTimeNow();
    GameSensorsDataHelper::ProfileSet({KV::New("first_pay", now)});
    prefs.SetString(PrefsKeyDef::FIRST_PAY_TIMESTAMP, std::to_string(now));
  }
  GameSensorsDataHelper::ProfileSet({KV::New("last_pay", TimeHelper::GetTimeNow())});

  const std::string id(productId.value_or(std::string_view{}));
  if (productId && std::find(hasBuyIDs->begin(), hasBuyIDs->end(), id) == hasBuyIDs->end()) {
    hasBuyIDs->push_back(id);
    SaveBuyIDs();
  }

  // Single precision on purpose: the stored total is a float, and the advert threshold must
  // fall where the stored value says it does.
  const float price = productId ? MathHelper::GetBuyPrice(id) : 0.f;
  const float total = GetPayCount() + price;
  // Strictly greater: a total of exactly 4.99 keeps the adverts, 3.99 + 1.99 = 5.98 removes them.
  // The check on AdvertsRemoved spares a repeat for later grants.
  if (total > kNoAdsPayTotal && !AdvertsRemoved()) RemoveAdverts();
  engine::SettingsStore::Shared().SetFloat(PrefsKeyDef::TOTAL_PAY_COUNT, total);

  CompanySDKHelper::StatisticsFor103(0, "bubble_pay_total", Analytics::ShortFloat(total), "", "");
  GameSensorsDataHelper::ProfileSet({KV::New("pay_total", total)});
}

float PayCountHelper::GetPayCount() {
  const float total = engine::SettingsStore::Shared().GetFloat(PrefsKeyDef::TOTAL_PAY_COUNT, 0.f);
  // A NaN taken over would spread into the later sums and make the threshold comparisons false, so
  // the total starts again from 0.
  if (!std::isfinite(total)) {
    engine::Log::Error("The stored total paid \"", PrefsKeyDef::TOTAL_PAY_COUNT, "\" is no number; read as 0");
    return 0.f;
  }
  return total;
}

int PayCountHelper::GetPayCountType() {
  const float total = GetPayCount();
  // A total of 0 gives type 0, 19.99 gives 1 and 20 gives 2.
  if (total <= 0.f) return 0;
  return total < kBigPayerTotal ? 1 : 2;
}

void PayCountHelper::LoadBuyIDs() {
  hasBuyIDs = ParseBuyIds(Prefs::Instance().GetString(PrefsKeyDef::HAS_BUY_IDS, kEmptyRecord));
}

void PayCountHelper::SaveBuyIDs() {
  // Nothing loaded means nothing changed, so the stored record stays as it is.
  if (!hasBuyIDs) return;
  nlohmann::json record = nlohmann::json::object();
  record[kBuyIdsMember] = *hasBuyIDs;
  Prefs::Instance().SetString(PrefsKeyDef::HAS_BUY_IDS, record.dump());
}

bool PayCountHelper::HasBuyID(std::string_view productId) {
  const std::vector<std::string>& ids = BuyIDs();
  return std::find(ids.begin(), ids.end(), productId) != ids.end();
}

// The reference points at the list in memory: later grants show through it, and Forget makes it
// invalid.
const std::vector<std::string>& PayCountHelper::BuyIDs() {
  if (!hasBuyIDs) LoadBuyIDs();
  return *hasBuyIDs;
}

void PayCountHelper::Forget() { hasBuyIDs.reset(); }

bool PayCountHelper::AdvertsRemoved() {
  if (const GameAdsController* ads = GameAdsController::Instance()) return ads->IsNoAdsValid();
  return Prefs::Instance().GetBool(PrefsKeyDef::NO_ADS_FLAG, false);
}

void PayCountHelper::RemoveAdverts() {
  Prefs::Instance().SetBool(PrefsKeyDef::NO_ADS_FLAG, true);
  if (GameAdsController* ads = GameAdsController::Instance()) ads->HideBanner();
}

std::string PayCountHelper::GetPayItemName(std::string_view productId) {
  for (const auto& [id, name] : kPayItemNames)
    if (id == productId) return std::string(name);
  return std::string(productId);
}

void PayCountHelper::ExportGameSensors(std::string_view productId, std::string_view shopResult, std::string_view getId) {
  std::string first(shopResult);
  if (shopResult == kShopResultSuccess) {
    Prefs& prefs = Prefs::Instance();
    // A missing flag reads as true, so the first successful report gets kFirstYes and clears it.
    // Other results leave the flag alone and send their own text as "shop_first".
    const bool isFirst = prefs.GetBool(PrefsKeyDef::BUBBLE_PAY_FIRST, true);
    if (isFirst) prefs.SetBool(PrefsKeyDef::BUBBLE_PAY_FIRST, false);
    first = isFirst ? kFirstYes : kFirstNo;
  }
  GameSensorsDataHelper::TrackWithLevelInfo(
      GameSensorsEvent::BUBBLE_PAY,
      {KV::New("get_id", getId.empty() ? std::string(kEmptyGetId) : std::string(getId)),
       KV::New("shop_entrance", GetShopEntrance()), KV::New("shop_type", GetPayItemName(productId)),
       KV::New("shop_price", MathHelper::GetBuyPrice(productId)), KV::New("shop_result", std::string(shopResult)),
       KV::New("shop_first", first)});
}

std::string PayCountHelper::GetShopEntrance() {
  return Prefs::Instance().GetString(PrefsKeyDef::BUBBLE_PAY_SHOP_ENTRANCE, "");
}

void PayCountHelper::SetShopEntrance(std::string_view entrance) {
  Prefs::Instance().SetString(PrefsKeyDef::BUBBLE_PAY_SHOP_ENTRANCE, std::string(entrance));
}

std::string PayCountHelper::NewGrantId(std::string_view productId) {
  // For glenmarrow.pack1 at second 1000 as the run's first grant this gives
  // "glenmarrow.pack1-1000-1"; the serial keeps two grants in the same second apart.
  return std::string(productId) + "-" + std::to_string(TimeHelper::GetTimeNow()) + "-" + std::to_string(++sGrantSerial);
}

}  // namespace bubble
