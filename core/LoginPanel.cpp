/*
 * Drives the start screen: clicks, told apart by object name, open pages, swap views or ask the
 * data hub whether the game scene can load now. While the hub's tables are not ready, the loading
 * view takes the login view's place and the hub loads the scene later. The frame update watches
 * that wait and replaces the loading text, once, with the reason if the hub is missing or its
 * tables failed. It also retries the saved-progress notice until its text can be looked up.
 */
#include "core/LoginPanel.h"

#include <optional>

#include "core/AudioManager.h"
#include "core/GameDataManager.h"
#include "core/LanguageHelper.h"
#include "core/LanguageKey.h"
#include "engine/Button.h"
#include "engine/Device.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/SettingsStore.h"
#include "engine/Text.h"
#include "engine/World.h"
#include "services/sdk/CompanySDKHelper.h"
#include "services/sdk/WagmoorHelper.h"
#include "ui/LanguageLabel.h"
#include "ui/TextLocalizer.h"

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
  if (!loginObj) return;
  for (engine::Button* button : loginObj->GetComponentsInChildren<engine::Button>(true)) {
    // The listener keeps handles instead of raw pointers and checks both on each click, so it does
    // nothing when the panel or the button's object is gone.
    engine::Handle<LoginPanel> self(this);
    engine::Handle<engine::GameObject> go(button->gameObject());
    button->onClick().AddListener([self, go] {
      if (LoginPanel* panel = self.get(); panel && go) panel->OnButtonClick(go.get());
    });
  }
}

void LoginPanel::OnButtonClick(engine::GameObject* go) {
  if (!go) return;
  if (AudioManager* audio = AudioManager::Instance()) audio->PlaySound(kButtonSound);
  const std::string& name = go->name();
  if (name == "Button1") {
    // With no loading view there is nothing to show during a wait, so the scene loads at once,
    // without asking the hub whether its tables are ready.
    if (!loadingObj) {
      Login(false);
      return;
    }
    engine::Handle<LoginPanel> self(this);
    GameDataManager::Instance().OnButtonClick([self](bool showLoading) {
      if (LoginPanel* panel = self.get()) panel->Login(showLoading);
    });
  } else if (name == "Button2") {
    if (CompanySDKID::StatementHost.empty()) {
      engine::Log::Error("No statement host is set in ", CompanySDKID::kSettingsPath, "; the privacy page cannot open");
      return;
    }
    engine::Device::Shared().OpenUrl(CompanySDKID::StatementHost + kStatementPath);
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
  // A failure that happens earlier stays in the hub's loadError and is told once the loading view
  // is active.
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
  std::optional<std::string> text = LanguageHelper::TryGetLanguageText(LanguageKey::LOGIN_SAVED_PROGRESS_UNREADABLE);
  if (!text) return false;
  // Taken only after the text was found: taking it sooner would use up the notice on a frame that
  // cannot show it.
  if (!store.TakeSetAsideNotice()) return true;  // told already in this run
  noticeText->SetFont(LanguageHelper::CurrentFont());
  noticeText->SetText(*text);
  noticeText->gameObject()->SetActive(true);
  return true;
}

void LoginPanel::ShowLoadFailure(const std::string& reason) {
  // Stops Update from logging the failure and appending the reason again on every frame, even when
  // there is no loading text.
  failureShown_ = true;
  engine::Log::Error("The game cannot start: ", reason);
  if (!loadingText) return;
  // The loading text's label would put "Loading..." back at the next language change.
  if (auto* label = loadingText->gameObject()->GetComponent<LanguageLabel>()) label->SetEnabled(false);
  // The language table may be what failed: then the words stay English.
  loadingText->SetText("The game data could not be loaded.");
  if (LanguageHelper::TryGetLanguageText(kLoadFailedKey)) TextLocalizer::Apply(loadingText.get(), kLoadFailedKey);
  // Appended last, so the reason follows whichever wording is in place, localized or English.
  loadingText->SetText(loadingText->text() + "\n" + reason);
}

}  // namespace bubble
