/*
 * Builds the start and loading scenes object by object, and hands the game scene to
 * GameSceneLayout. Register gives the world one builder for each scene name. The start scene makes
 * its service objects first and then the login panel. Both views built here follow one order: an
 * inactive root, its children and component, the component's pointers, then activation. Object
 * names matter as much as pointers, because LoginPanel tells its buttons apart by name.
 */
#include "app/GameScenes.h"

#include <string>

#include "app/GameDataManager.h"
#include "app/GameSceneLayout.h"
#include "app/LoginPanel.h"
#include "core/common/GameConfig.h"
#include "core/resources/AudioManager.h"
#include "core/resources/LoadScene.h"
#include "core/texts/LanguageKey.h"
#include "engine/Button.h"
#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "engine/Text.h"
#include "engine/UiFactory.h"
#include "engine/World.h"
#include "events/christmas/ChristmasComponents.h"
#include "events/christmas/SnowController.h"
#include "services/ads/GameAdsController.h"
#include "services/sdk/GameRemoteConfig.h"
#include "ui/layers/DialogHooks.h"
#include "ui/layers/SceneUtil.h"
#include "ui/layers/UiSound.h"
#include "ui/widgets/LanguageLabel.h"

namespace bubble {
namespace {

using engine::Color;
using engine::GameObject;
using engine::UiFactory;
using engine::Vec2;

constexpr Color kBackground{0.10f, 0.16f, 0.34f, 1.f};
constexpr Color kPlayColor{0.20f, 0.75f, 0.30f, 1.f};
constexpr Color kMinorColor{0.25f, 0.35f, 0.60f, 1.f};
constexpr Color kTitleColor{1.f, 0.82f, 0.25f, 1.f};
constexpr Color kNoticeColor{1.f, 0.62f, 0.55f, 1.f};
// Canvas units of the 1080 x 1920 reference screen.
constexpr Vec2 kPlayButtonSize{560.f, 180.f};
constexpr Vec2 kMinorButtonSize{420.f, 110.f};
constexpr Vec2 kTextSize{1000.f, 160.f};
constexpr Vec2 kNoticeSize{960.f, 260.f};
constexpr float kNoticeY = 200.f;
constexpr int kNoticeFontSize = 44;
constexpr float kTitleY = 560.f;
constexpr float kPlayY = -180.f;
constexpr float kPrivacyY = -720.f;
// Cash out and how to win sit 140 apart and are 110 high, which leaves a gap of 30; a minor button
// taller than 140 would overlap its neighbour.
constexpr float kCashOutY = -420.f;
constexpr float kHowToWinY = -560.f;
constexpr Vec2 kProgressBarSize{800.f, 60.f};
constexpr float kLoadingTextY = 120.f;
constexpr float kProgressTextY = -120.f;
constexpr int kTitleFontSize = 110;
constexpr int kButtonFontSize = 44;
constexpr int kPlayFontSize = 72;
constexpr int kBodyFontSize = 48;

engine::RectTransform* Rect(GameObject* o) { return o->GetComponent<engine::RectTransform>(); }

// With anchors at opposite corners the size is the parent's size plus the size delta, so a zero
// delta fills the parent, 1080 x 1920 in a parent of that size, and follows it when it changes.
void Stretch(GameObject* o) {
  engine::RectTransform* rt = Rect(o);
  rt->SetAnchors({0.f, 0.f}, {1.f, 1.f});
  rt->SetSizeDelta({});
  rt->SetAnchoredPosition({});
}

GameObject* Page(GameObject* parent, std::string name) {
  GameObject* o = UiFactory::CreateRect(parent, std::move(name), {})->gameObject();
  Stretch(o);
  return o;
}

// A button whose caption is the text of `key` in the current language (`label` until the
// language table is read).
GameObject* AddButton(GameObject* parent, std::string name, std::string label, std::string key, Vec2 size, Color color,
                      float y, int fontSize = kButtonFontSize) {
  engine::Button* b = UiFactory::CreateButton(parent, std::move(name), size, color, std::move(label), fontSize);
  b->gameObject()->SetTag(std::string(SceneUtil::TAG_NGUI_BUTTON));
  Rect(b->gameObject())->SetAnchoredPosition({0.f, y});
  LanguageLabel::Attach(b->gameObject()->Find("Label"), std::move(key));
  return b->gameObject();
}

// LoginPanel::OnButtonClick compares these button names: Button1 to Button4 on the main page and
// plain Button for the way back. A renamed button would still play its sound but do nothing else.
void BuildLoginPanel(GameObject* canvas) {
  GameObject* root = Page(canvas, "LoginPanel");
  // Inactive while it is put together, so the panel wakes with its views set.
  root->SetActive(false);
  auto* panel = root->AddComponent<LoginPanel>();

  Stretch(UiFactory::CreateImage(root, "Background", {}, kBackground)->gameObject());

  GameObject* login = Page(root, "Login");
  GameObject* main = Page(login, "LoginParent");
  engine::Text* title = UiFactory::CreateText(main, "Title", "Bubble Shooter", kTitleFontSize, kTextSize);
  title->SetColor(kTitleColor);
  LanguageLabel::Attach(title->gameObject(), "Login_Title");
  title->rectTransform()->SetAnchoredPosition({0.f, kTitleY});
  engine::Text* notice = UiFactory::CreateText(main, "StoreNotice", "", kNoticeFontSize, kNoticeSize);
  notice->SetColor(kNoticeColor);
  notice->rectTransform()->SetAnchoredPosition({0.f, kNoticeY});
  // Stays hidden until LoginPanel finds a set-aside path in the settings store, can read the
  // notice's language text and takes the pending notice.
  notice->gameObject()->SetActive(false);
  LanguageLabel::Attach(notice->gameObject(), std::string(LanguageKey::LOGIN_SAVED_PROGRESS_UNREADABLE));
  AddButton(main, "Button1", "Play", "Login_btn_Play", kPlayButtonSize, kPlayColor, kPlayY, kPlayFontSize);
  AddButton(main, "Button2", "Privacy", "Login_btn_Privacy", kMinorButtonSize, kMinorColor, kPrivacyY);
  GameObject* cashOut = AddButton(main, "Button3", "Cash out", "Login_btn_CashOut", kMinorButtonSize, kMinorColor, kCashOutY);
  GameObject* howToWin = AddButton(main, "Button4", "How to win", "Login_btn_HowToWin", kMinorButtonSize, kMinorColor, kHowToWinY);

  // Back uses the same position as Privacy, which works because LoginPanel shows just one of the
  // two pages at a time.
  GameObject* help = Page(login, "HowToWinParent");
  engine::Text* helpText = UiFactory::CreateText(help, "HowToWinText", "Play levels to earn cash rewards.", kBodyFontSize, kTextSize);
  LanguageLabel::Attach(helpText->gameObject(), "Login_HowToWin");
  AddButton(help, "Button", "Back", "Login_btn_Back", kMinorButtonSize, kMinorColor, kPrivacyY);
  help->SetActive(false);

  // Loading is a sibling of Login rather than a child, since LoginPanel::Login hides the whole
  // login view as it shows this one.
  GameObject* loading = Page(root, "Loading");
  engine::Text* loadingText = UiFactory::CreateText(loading, "LoadingText", "Loading...", kBodyFontSize, kTextSize);
  LanguageLabel::Attach(loadingText->gameObject(), "Loading_Text");
  loading->SetActive(false);

  // These must be set before the root is activated: Awake reads loginObj to attach the click
  // handlers, and buttons to show or hide cash out and how to win.
  panel->loginObj = login;
  panel->loadingObj = loading;
  panel->loginParent = main;
  panel->howToWinParent = help;
  panel->buttons = {cashOut, howToWin};
  panel->loadingText = loadingText;
  panel->noticeText = notice;
  root->SetActive(true);
}

}  // namespace

void GameScenes::Register(engine::World& world) {
  // Interface sounds ("button", "windows") go to the audio manager that lives across scenes.
  UiSound::SetPlayer([](std::string_view name) {
    AudioManager::Play(name);
  });
  world.RegisterScene(std::string(kStartScene), BuildStartScene);
  world.RegisterScene(std::string(kGameScene), BuildGameScene);
  world.RegisterScene(std::string(LoadScene::kSceneName), BuildLoadScene);
}

// The service objects are made before the canvas, so the data hub's object is already there when
// the panel starts. Without a hub, LoginPanel reports a load failure once its loading view shows.
void GameScenes::BuildStartScene(engine::World& world) {
  GameObject* cam = world.CreateObject("Main Camera");
  cam->SetTag("MainCamera");
  cam->AddComponent<engine::Camera>()->SetBackgroundColor(kBackground);

  world.CreateObject("GameDataManager")->AddComponent<GameDataManager>();
  world.CreateObject("GameAdsController")->AddComponent<GameAdsController>();
  world.CreateObject("AudioManager")->AddComponent<AudioManager>();
  world.CreateObject("GameRemoteConfig")->AddComponent<GameRemoteConfig>();
  // The hook asks GameRemoteConfig at each call, so a dialog gets the value of that moment and not
  // the one from when the scene was built.
  DialogHooks::Shared().remoteAppVersion = [] { return GameRemoteConfig::GetString(GameRemoteConfig::APP_ANDROID_VERSION); };

  engine::Canvas* canvas = UiFactory::CreateCanvas(world, "Canvas");
  BuildLoginPanel(canvas->gameObject());
  // The Christmas build's snowfall, kept across scenes (hidden until something shows it).
  if (GameConfig::christamas_version) {
    ChristmasComponents::Register();
    // The snow outlives the scene, so building the start scene a second time finds the instance
    // and adds no other.
    if (!SnowController::instance()) SceneUtil::InstantiateWith<SnowController>(SnowController::kTemplatePath, nullptr);
  }
}

void GameScenes::BuildGameScene(engine::World& world) {
  GameSceneLayout::Build(world);
  // Comes after the layout, so the cover lifts from a scene whose objects are already built.
  SceneUtil::HandleSceneEntered();
}

void GameScenes::BuildLoadScene(engine::World& world) {
  GameObject* cam = world.CreateObject("Main Camera");
  cam->SetTag("MainCamera");
  cam->AddComponent<engine::Camera>()->SetBackgroundColor(kBackground);

  engine::Canvas* canvas = UiFactory::CreateCanvas(world, "Canvas");
  GameObject* root = Page(canvas->gameObject(), "LoadView");
  root->SetActive(false);
  Stretch(UiFactory::CreateImage(root, "Background", {}, kBackground)->gameObject());
  engine::Text* label = UiFactory::CreateText(root, "LoadingText", "Loading...", kBodyFontSize, kTextSize);
  label->rectTransform()->SetAnchoredPosition({0.f, kLoadingTextY});
  LanguageLabel::Attach(label->gameObject(), "Loading_Text");
  engine::Image* bar = UiFactory::CreateImage(root, "ProgressBar", kProgressBarSize, kMinorColor);
  engine::Image* fill = UiFactory::CreateImage(bar->gameObject(), "Progress", {}, kPlayColor);
  Stretch(fill->gameObject());
  // The image keeps the bar's full size and only the drawn share changes: a fill amount of 0.25
  // shows 200 of the 800 units. Starting at 0 matches the "0%" text below.
  fill->SetType(engine::Image::Type::Filled);
  fill->SetFillMethod(engine::Image::FillMethod::Horizontal);
  fill->SetFillAmount(0.f);
  engine::Text* percent = UiFactory::CreateText(root, "ProgressText", "0%", kBodyFontSize, kTextSize);
  percent->rectTransform()->SetAnchoredPosition({0.f, kProgressTextY});
  auto* load = root->AddComponent<LoadScene>();
  // LoadScene's loadingText is the percentage text, not the object named "LoadingText"; that one
  // keeps its translated caption through its own language label.
  load->progress = fill;
  load->loadingText = percent;
  root->SetActive(true);
  SceneUtil::HandleSceneEntered();
}

}  // namespace bubble
