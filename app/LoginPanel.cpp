#include "app/LoginPanel.h"

#include <optional>

#include "app/FeatureWiring.h"
#include "app/GameDataManager.h"
#include "core/resources/AudioManager.h"
#include "core/texts/LanguageHelper.h"
#include "core/texts/LanguageKey.h"
#include "engine/Device.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/SettingsStore.h"
#include "engine/Text.h"
#include "engine/World.h"
#include "services/sdk/CompanySDKHelper.h"
#include "services/sdk/WagmoorHelper.h"
#include "ui/layers/SceneUtil.h"
#include "ui/widgets/LanguageLabel.h"
#include "ui/widgets/TextLocalizer.h"

namespace bubble {
namespace {

constexpr const char* kLoadFailedKey = "Login_LoadFailed";

void SetActive(const engine::Handle<engine::GameObject>& object, bool active) {
  if (object) object->SetActive(active);
}

}  // namespace

void LoginPanel::Awake() {
  const bool cash = WagmoorHelper::CanShowWagmoor();
  for (const auto& button : buttons) SetActive(button, cash);
  engine::Handle<LoginPanel> self(this);
  SceneUtil::AttachNguiButtonsInViewTree(loginObj.get(), [self](engine::GameObject* go) {
    if (LoginPanel* panel = self.get()) panel->OnButtonClick(go);
  });
}

void LoginPanel::OnButtonClick(engine::GameObject* go) {
  if (!go) return;
  AudioManager::Play(kButtonSound);
  const std::string& name = go->name();
  if (name == "Button1") {
    if (!loadingObj) {
      Login(false);
      return;
    }
    engine::Handle<LoginPanel> self(this);
    GameDataManager::Instance().OnButtonClick([self](bool showLoading) {
      if (LoginPanel* panel = self.get()) panel->Login(showLoading);
    });
  } else if (name == "Button2") {
    FeatureWiring::OpenPrivacyStatement();
  } else if (name == "Button3") {
    WagmoorHelper::OpenCashOut();
  } else if (name == "Button4") {
    SetActive(howToWinParent, true);
    SetActive(loginParent, false);
  } else if (name == "Button") {
    SetActive(loginParent, true);
    SetActive(howToWinParent, false);
  }
}

void LoginPanel::Login(bool showLoading) {
  if (!showLoading) {
    world().LoadScene(GameDataManager::kGameSceneName);
    return;
  }
  SetActive(loadingObj, true);
  SetActive(loginObj, false);
}

void LoginPanel::Update() {
  if (!noticeDone_) noticeDone_ = ShowStoreNotice();
  if (failureShown_ || !loadingObj || !loadingObj->activeInHierarchy()) return;
  // Without a hub, or with tables that failed, the hub will never load the game scene: say so
  // rather than show the loading view for ever.
  const GameDataManager* hub = GameDataManager::instance;
  if (!hub) ShowLoadFailure("the data hub is missing from the start scene");
  else if (!hub->loadError.empty()) ShowLoadFailure(hub->loadError + " could not be loaded");
}

bool LoginPanel::ShowStoreNotice() {
  engine::SettingsStore& store = engine::SettingsStore::Shared();
  if (!noticeText || store.SetAsidePath().empty()) return true;
  // The language table loads in the hub's first frame.
  if (!LanguageHelper::TryGetLanguageText(LanguageKey::LOGIN_SAVED_PROGRESS_UNREADABLE)) return false;
  // Its language label shows the text, and follows a change of language while it shows.
  if (store.TakeSetAsideNotice()) noticeText->gameObject()->SetActive(true);
  return true;
}

void LoginPanel::ShowLoadFailure(const std::string& reason) {
  failureShown_ = true;
  engine::Log::Error("The game cannot start: ", reason);
  if (!loadingText) return;
  // The loading text's label would put "Loading..." back at the next language change.
  if (auto* label = loadingText->gameObject()->GetComponent<LanguageLabel>()) label->SetEnabled(false);
  // The language table may be what failed: then the words stay English.
  loadingText->SetText("The game data could not be loaded.");
  if (LanguageHelper::TryGetLanguageText(kLoadFailedKey)) TextLocalizer::Apply(loadingText.get(), kLoadFailedKey);
  loadingText->SetText(loadingText->text() + "\n" + reason);
}

}  // namespace bubble
