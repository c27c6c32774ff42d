/*
 * Turns the native side's named text messages and the back key into actions on the game's layer
 * stack. Awake makes this object the reachable root, registers the message listeners and fills the
 * shared level-flow hooks, and only then pushes the first layer, so a level that starts at once
 * finds its hooks in place. An app message is parsed from text and dispatched by its code, while
 * the banner messages carry a plain number or nothing. Pause and resume times stay in members
 * between messages, because the length of a pause is known only at the resume. OnDestroy puts the
 * default hooks back.
 */
#include "app/GameMain.h"

#include <charconv>
#include <cstdlib>
#include <exception>

#include "board/LevelFlowHooks.h"
#include "core/common/GameConfig.h"
#include "core/common/Message.h"
#include "core/prefs/Prefs.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/RectTransform.h"
#include "services/ads/GameAdsController.h"
#include "core/common/GameConfig.h"
#include "board/ContinueVideos.h"
#include "services/sdk/HalvikRecommenDialog.h"
#include "services/sdk/WagmoorSDK.h"
#include "level_flow/BubbleBuyDialog.h"
#include "level_flow/GameInfoDialog.h"
#include "services/ads/GameAdsController.h"
#include "ui/dialogs/ExitGameDialog.h"

namespace bubble {
namespace {

// The result is a view into the caller's text, so it must not outlive it; text of blanks alone
// gives an empty view.
std::string_view Trim(std::string_view s) {
  constexpr std::string_view kBlanks = " \t\r\n";
  const std::size_t first = s.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return {};
  return s.substr(first, s.find_last_not_of(kBlanks) - first + 1);
}

// The integer argument of a message by name; nothing when the text is not one.
std::optional<int> ParseInt(std::string_view text) {
  text = Trim(text);
  int value = 0;
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, value);
  // Parsing must reach the end of the text: "156" gives 156, but "156px" stops at the "p" and
  // gives nothing, as does a number too large for int.
  if (ec != std::errc() || ptr != end || text.empty()) return std::nullopt;
  return value;
}

// The play flow reaches the layer stack and the info banner through its hooks; the scene's root
// connects them for the scene's lifetime, and the continue offers' level start.
void ConnectLevelFlow() {
  LevelFlowHooks& hooks = LevelFlowHooks::Shared();
  const LevelFlowHooks defaults;
  hooks.pushLayer = [](const std::string& layerName, const Message& msg) {
    // The root is looked up at each call rather than captured, so a hook that outlives the scene
    // logs an error instead of using a destroyed object.
    GameMain* root = GameMain::Instance();
    if (!root) {
      engine::Log::Error("No game scene to push ", layerName, " on");
      return;
    }
    try {
      root->PushLayer(layerName, msg);
    } catch (const std::exception& e) {
      engine::Log::Error("The level could not push ", layerName, ": ", e.what());
    }
  };
  hooks.isInfoShowFinish = [] { return GameInfoDialog::IsInfoShowFinish(); };
  ContinueVideos::Install(&BubbleBuyDialog::Videos());
}

void DisconnectLevelFlow() {
  LevelFlowHooks& hooks = LevelFlowHooks::Shared();
  const LevelFlowHooks defaults;
  hooks.pushLayer = defaults.pushLayer;
  hooks.isInfoShowFinish = defaults.isInfoShowFinish;
  ContinueVideos::Install(nullptr);
}

}  // namespace

std::int64_t GameMain::ParseMillis(std::string_view extra) {
  extra = Trim(extra);
  // from_chars accepts a minus sign but no plus, so a leading plus is dropped first: " +1500 "
  // gives 1500.
  if (!extra.empty() && extra.front() == '+') extra.remove_prefix(1);
  std::int64_t value = 0;
  const char* end = extra.data() + extra.size();
  auto [ptr, ec] = std::from_chars(extra.data(), end, value);
  if (extra.empty() || ec != std::errc() || ptr != end) return 0;
  return value;
}

float GameMain::PauseDuration(std::int64_t pauseTime, std::int64_t resumeTime) {
  if (pauseTime <= 0 || resumeTime <= pauseTime) return 0.f;
  // The division is done on integers before the cast, so part seconds are dropped: a pause at 5000
  // and a resume at 12500 give 7, not 7.5.
  return static_cast<float>((resumeTime - pauseTime) / kMillisPerSecond);
}

void GameMain::Awake() {
  LayerManager::Awake();
  sInstance = this;
  engine::Log::SetEnabled(m_ShowLog);
  ListenNativeMessages();
  ConnectLevelFlow();
  InitLayers();
  if (GameAdsController* ads = GameAdsController::Instance()) ads->OnGameBegin();
  else engine::Log::Warning("GameMain: no advert controller; the level-start record is skipped");
}

void GameMain::OnDestroy() {
  LayerManager::OnDestroy();
  // If a later root has woken, its Awake has replaced sInstance and connected its own hooks; an
  // older root going away must leave those alone.
  if (sInstance.get() == this) DisconnectLevelFlow();
}

void GameMain::Start() {
  // The delayed call holds a handle, so it does nothing if the root is destroyed before the delay
  // ends.
  engine::Handle<GameMain> self(this);
  Invoke("ObtainStartAction", kStartActionDelaySeconds, [self] {
    if (GameMain* root = self.get()) root->ObtainStartAction();
  });
  if (m_TestBannerLayout) OnBannerShow(kTestBannerHeightPixels);
}

void GameMain::ObtainStartAction() {
  ++StartActionIndex;
  engine::Log::Info("ObtainStartAction index = ", StartActionIndex);
}

void GameMain::Update() {
  LayerManager::Update();
  // A press and release between two frames never shows as held, only as pressed.
  const bool held = engine::Input::GetKey(engine::KeyCode::Escape);
  const bool released = (mBackKeyHeld && !held) || (engine::Input::GetKeyDown(engine::KeyCode::Escape) && !held);
  // Stored before the early return, so the next frame compares against this one; a key held for
  // several frames then counts once, on the frame it is let go.
  mBackKeyHeld = held;
  if (!released) return;
  if (!ExitGameDialog::Instance()) engine::Log::Warning("GameMain: the back key found no exit confirmation in the scene");
  ExitGameDialog::OnBackKey();
}

void GameMain::ListenNativeMessages() {
  engine::Handle<GameMain> self(this);
  ListenMessage("HandleAppMessage", [self](const std::string& arg) {
    if (GameMain* root = self.get()) root->HandleAppMessage(arg);
  });
  ListenMessage("OnBannerShow", [self](const std::string& arg) {
    GameMain* root = self.get();
    if (!root) return;
    // Text that is no number leaves the current banner height as it was.
    if (std::optional<int> height = ParseInt(arg)) root->OnBannerShow(*height);
    else engine::Log::Error("OnBannerShow: \"", arg, "\" is no height in pixels");
  });
  ListenMessage("OnBannerHide", [self](const std::string&) {
    if (GameMain* root = self.get()) root->OnBannerHide();
  });
  ListenMessage("OnAdUpdate", [](const std::string&) {});
}

void GameMain::HandleAppMessage(const std::string& msgString) {
  Message msg;
  try {
    msg = Message::Obtain(msgString);
  } catch (const std::exception& e) {
    engine::Log::Error("HandleAppMessage: unreadable message \"", msgString, "\": ", e.what());
    return;
  }
  switch (msg.what) {
    case MsgCode::MSG_ON_PAUSE:
      mPauseTime = ParseMillis(msg.extra);
      OnAppPause();
      break;
    case MsgCode::MSG_ON_RESUME:
      mResumeTime = ParseMillis(msg.extra);
      OnAppResume(PauseDuration(mPauseTime, mResumeTime));
      // The app's focus comes back with its resume: the native services hear of it too.
      WagmoorSDK::OnApplicationFocus(true);
      HalvikRecommenDialog::Instance().OnApplicationFocus(true);
      break;
    case MsgCode::MSG_DEBUG_COMMAND:
      HandleDebugCommand(msg.extra);
      break;
    default:
      break;
  }
}

void GameMain::HandleDebugCommand(const std::string& command) {
  // Text without this prefix is ignored without a log line.
  if (!command.starts_with(kDeleteKeyCommand)) return;
  // Anyone who can send the app a message could wipe progress key by key otherwise.
  if (!GameConfig::debug_version) {
    engine::Log::Warning("HandleAppMessage: debug command ignored outside a debug build");
    return;
  }
  // The rest of the text is the key, taken as it stands: "delete_key_abc" removes "abc".
  const std::string key = command.substr(kDeleteKeyCommand.size());
  if (key.empty()) {
    engine::Log::Warning("HandleAppMessage: \"", command, "\" names no key");
    return;
  }
  Prefs::Instance().RemoveKey(key);
  engine::Log::Info("HandleAppMessage: deleted the stored key ", key);
}

void GameMain::OnBannerShow(int heightInScreenPixel) {
  engine::GameObject* container = m_Container ? m_Container.get() : gameObject();
  auto* rect = container->GetComponent<engine::RectTransform>();
  if (!rect) {
    engine::Log::Error("GameMain: the layer container has no rectangle; the banner height is not applied");
    return;
  }
  // Two screen points are converted and subtracted, so the rectangle's own origin cancels out and
  // only the scale remains. At two pixels per interface unit, 156 pixels become 78 units; a
  // fraction is cut off.
  const engine::Vec2 top = rect->ScreenToLocal({0.f, static_cast<float>(heightInScreenPixel)});
  const engine::Vec2 bottom = rect->ScreenToLocal({0.f, 0.f});
  SetBannerHeightInLocal(static_cast<int>(std::abs(top.y - bottom.y)));
}

void GameMain::OnBannerHide() { SetBannerHeightInLocal(0); }

void GameMain::OnAdUpdate(int /*videoState*/, int /*bannerState*/, int /*bannerSize*/) {}

}  // namespace bubble
