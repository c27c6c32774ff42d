/*
 * Shows one shared coin balance and turns a tap on it into a store visit. A screen can call
 * ShowOn, which moves the counter onto that screen and records the entry type and level that go
 * with it. Start subscribes to balance writes and OnDestroy ends the subscription, while each
 * refresh reads the total again from PrefsHelper. GoToStore reports the entry type recorded last,
 * so SetStatisticsParam has to run before the player taps.
 */
#include "economy/CoinsController.h"

#include <array>
#include <exception>
#include <string_view>

#include "core/common/KV.h"
#include "core/prefs/PrefsHelper.h"
#include "core/prefs/PrefsKeyDef.h"
#include "economy/PayCountHelper.h"
#include "economy/StoreDialog.h"
#include "engine/Button.h"
#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/GraphicRaycaster.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Text.h"
#include "services/sdk/CompanySDKHelper.h"
#include "core/common/GameConfig.h"
#include "services/analytics/GameSensorsDataHelper.h"
#include "ui/layers/LayerDef.h"
#include "ui/layers/LayerManager.h"
#include "ui/layers/SceneUtil.h"

namespace bubble {
namespace {

// The two texts of one entry type: name goes into the 103 statistics, logText into the
// shop-entrance reports.
struct EnterTypeTexts {
  std::string_view name;
  std::string_view logText;  // empty: "未知类型(" + name + ")"
};

// By EnterType value.
constexpr std::array<EnterTypeTexts, 11> kEnterTypes{{
    {"None", ""},
    {"Map", "大地图"},
    {"Bomb", "炸弹购买"},
    {"Beam", "激光购买"},
    {"BubbleBuy", "泡泡补充购买"},
    {"Revival", "失败弹框购买"},
    {"Skill", "升级技能"},
    {"Boss", "Boss挑战次数"},
    {"Collect", "收集转盘"},
    {"Pinwheel", "风车购买"},
    {"Brush", "大刷子购买"},
}};

// The table is indexed by the enumeration's number, so a new EnterType needs its row at the same
// position. The unsigned cast turns a negative value into a huge index, so one comparison catches
// both ends.
const EnterTypeTexts& TextsOf(CoinsController::EnterType type) {
  const auto index = static_cast<std::size_t>(type);
  return index < kEnterTypes.size() ? kEnterTypes[index] : kEnterTypes[0];
}

}  // namespace

CoinsController* CoinsController::AddCoinsComponent(engine::GameObject* parent) {
  CoinsController* counter = SceneUtil::InstantiateWith<CoinsController>(kTemplatePath, parent);
  if (!counter) return nullptr;
  // From here Instance() returns this counter, whatever it returned before.
  sInstance = counter;
  counter->SetParent(parent);
  return counter;
}

void CoinsController::Awake() {
  if (!canvas) {
    auto* own = gameObject()->GetComponent<engine::Canvas>();
    canvas = own ? own : gameObject()->AddComponent<engine::Canvas>();
  }
  canvas->SetOverrideSorting(true);
  if (!gameObject()->GetComponent<engine::GraphicRaycaster>()) gameObject()->AddComponent<engine::GraphicRaycaster>();
  if (!btn) btn = gameObject()->GetComponent<engine::Button>();
  if (btn) {
    // The click captures a handle instead of the bare pointer: once the counter is destroyed the
    // handle reads null and a late click does nothing.
    engine::Handle<CoinsController> self(this);
    SceneUtil::AttachNguiButton(btn->gameObject(), [self](engine::GameObject*) {
      if (CoinsController* counter = self.get()) counter->GoToStore();
    }, true);
  }
}

void CoinsController::Start() {
  if (plusImg) plusImg->gameObject()->SetActive(!GameConfig::zirude_version);
  PrefsHelper::Instance().AddCoinsNumListener(this, &CoinsController::OnCoinsNumChange);
  // Tells OnDestroy that there is a listener to remove; a counter destroyed before Start has none.
  mListening = true;
  ShowBalance();
}

void CoinsController::OnDestroy() {
  if (mListening) PrefsHelper::Instance().RemoveCoinsNumListener(this, &CoinsController::OnCoinsNumChange);
  mListening = false;
}

void CoinsController::SetParent(engine::GameObject* parent) {
  if (!parent) return;
  gameObject()->SetParent(parent);
  gameObject()->SetAsLastSibling();
  // The order is worked out at the time of the call: over a canvas drawn at 20 the counter gets
  // 30, and with no canvas above it gets 10. If the screen's own order changes later, SetParent
  // has to run again.
  engine::Canvas* below = parent->GetComponentInParent<engine::Canvas>();
  if (canvas) canvas->SetSortingOrder((below ? below->effectiveSortingOrder() : 0) + kSortingAboveParent);
  // The counter's own button would open the store over itself.
  if (btn) btn->SetInteractable(parent->GetComponentInParent<StoreDialog>() == nullptr);
}

void CoinsController::SetStatisticsParam(EnterType type, int level) {
  typeOfEnterPage = type;
  currentLevel = level;
}

std::string CoinsController::GetEnterLevel() const {
  return currentLevel == kNoLevel ? std::string() : std::to_string(currentLevel);
}

std::string CoinsController::EnterTypeName() const { return std::string(TextsOf(typeOfEnterPage).name); }

// None has no log text, and a value outside the table falls back to the None row, so both give
// "未知类型(None)".
std::string CoinsController::SwitchLogType(EnterType type) {
  const EnterTypeTexts& texts = TextsOf(type);
  if (!texts.logText.empty()) return std::string(texts.logText);
  return "未知类型(" + std::string(texts.name) + ")";
}

// The reports and the shop entrance come before the push, so the entrance is already set when the
// store opens. They also stand when the store then fails to open. An exception from the push is
// logged here and does not reach the button's click handler.
void CoinsController::GoToStore() {
  CompanySDKHelper::StatisticsFor103(0, "bubble_shop_enter", "", EnterTypeName(), "");
  GameSensorsDataHelper::TrackWithLevelInfo("bubble_shop_enter", {KV::New("shop_entrance", SwitchLogType())});
  PayCountHelper::SetShopEntrance(SwitchLogType());
  LayerManager* stack = LayerManager::Instance();
  if (!stack) {
    engine::Log::Error("Coin counter: no layer stack to open the store on");
    return;
  }
  try {
    stack->PushLayer(LayerDef::LAYER_STOREDIALOG);
  } catch (const std::exception& e) {
    engine::Log::Error("Coin counter: the store could not be opened: ", e.what());
  }
}

void CoinsController::OnCoinsNumChange(const std::string& key) {
  if (key == PrefsKeyDef::COINS_NUM) ShowBalance();
}

void CoinsController::ShowBalance() {
  if (m_CoinsNumText) m_CoinsNumText->SetText(std::to_string(PrefsHelper::Instance().GetCoins()));
}

void CoinsController::ShowOn(engine::GameObject* parent, EnterType type, int level) {
  CoinsController* counter = Instance();
  if (!counter) return;
  counter->SetParent(parent);
  counter->SetStatisticsParam(type, level);
}

}  // namespace bubble
