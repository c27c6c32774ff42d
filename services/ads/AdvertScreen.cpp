/*
 * Builds a banner strip and a full-screen panel once, in Awake, and afterwards only switches them
 * on and off. Show stores the advert's events and its end on the real-time clock; Update derives
 * the countdown from that end and reports completion once; Close hides the panel and reports the
 * close last. An advert that ran its length therefore gets completed and then closed, while one
 * closed early gets only closed. The banner keeps its own visibility and click callback,
 * independent of the panel.
 */
#include "services/ads/AdvertScreen.h"

#include <cmath>
#include <optional>
#include <string>
#include <utility>

#include "core/texts/LanguageHelper.h"
#include "core/texts/LanguageKey.h"
#include "engine/Button.h"
#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/RectTransform.h"
#include "engine/Text.h"
#include "engine/UiFactory.h"
#include "engine/World.h"
#include "ui/widgets/TextLocalizer.h"

namespace bubble {
namespace {

using engine::Color;
using engine::GameObject;
using engine::UiFactory;

constexpr Color kPanelColor{0.06f, 0.06f, 0.09f, 0.97f};
constexpr Color kLabelColor{1.f, 0.82f, 0.25f, 1.f};
constexpr Color kCloseColor{0.90f, 0.35f, 0.30f, 1.f};
constexpr Color kBannerColor{0.12f, 0.12f, 0.16f, 1.f};
// Canvas units of the 1080 x 1920 reference screen.
constexpr engine::Vec2 kCloseSize{360.f, 130.f};
constexpr engine::Vec2 kCloseAt{0.f, -600.f};
constexpr engine::Vec2 kLabelSize{900.f, 200.f};
constexpr engine::Vec2 kLabelAt{0.f, 200.f};
constexpr engine::Vec2 kCountdownSize{960.f, 240.f};
constexpr engine::Vec2 kCountdownAt{0.f, -220.f};
constexpr int kLabelFontSize = 140;
constexpr int kCountdownFontSize = 56;
constexpr int kCloseFontSize = 56;
constexpr int kBannerFontSize = 56;
// The banner's native height is told in screen pixels to the game scene's root.
constexpr const char* kGameRoot = "GameMain";

// With the anchors on opposite corners of the parent and no size delta, the rectangle equals the
// parent's and follows it when the screen size changes.
void Stretch(GameObject* o) {
  auto* rt = o->GetComponent<engine::RectTransform>();
  rt->SetAnchors({0.f, 0.f}, {1.f, 1.f});
  rt->SetSizeDelta({});
  rt->SetAnchoredPosition({});
}

engine::Text* AddText(GameObject* parent, std::string name, int fontSize, engine::Vec2 size, engine::Vec2 at,
                      Color color) {
  engine::Text* text = UiFactory::CreateText(parent, std::move(name), "", fontSize, size);
  text->SetColor(color);
  // Texts take no touches, so a tap on one reaches the button behind it.
  text->SetRaycastTarget(false);
  text->rectTransform()->SetAnchoredPosition(at);
  return text;
}

// A text of the language table with its one number put in place of "{0}".
void ShowNumberText(engine::Text* text, std::string_view key, int number) {
  // The handle passed in may have lost its text object, in which case there is nothing to write
  // to.
  if (!text) return;
  // A key missing from the table falls back to the bare placeholder, so the number alone is shown.
  // A text without "{0}" stays as it is, and only the first placeholder is replaced: "Ends in {0}"
  // with 5 gives "Ends in 5".
  std::string looked = LanguageHelper::TryGetLanguageText(key).value_or("{0}");
  if (std::size_t at = looked.find("{0}"); at != std::string::npos) looked.replace(at, 3, std::to_string(number));
  text->SetText(std::move(looked));
  text->SetFont(LanguageHelper::CurrentFont());
}

}  // namespace

AdvertScreen* AdvertScreen::Create(engine::World& world) {
  engine::Canvas* canvas = UiFactory::CreateCanvas(world, kObjectName, kSortingOrder);
  canvas->SetRenderMode(engine::Canvas::RenderMode::ScreenSpaceOverlay);
  world.DontDestroyOnLoad(canvas->gameObject());
  // Added after the canvas exists, because Awake looks the canvas up on the same object.
  return canvas->gameObject()->AddComponent<AdvertScreen>();
}

void AdvertScreen::Awake() {
  mCanvas = gameObject()->GetComponent<engine::Canvas>();
  Build();
}

void AdvertScreen::Build() {
  GameObject* root = gameObject();
  // The banner first: a full-screen advert draws over it.
  engine::Image* banner = UiFactory::CreateImage(root, kBannerName, {0.f, kBannerHeight}, kBannerColor);
  engine::RectTransform* rt = banner->rectTransform();
  // The anchors span the parent's bottom edge, so the width of 0 given above means no extra width.
  // The pivot on the lower edge makes the strip grow upwards from the bottom of the screen.
  rt->SetAnchors({0.f, 0.f}, {1.f, 0.f});
  rt->SetPivot({0.5f, 0.f});
  rt->SetAnchoredPosition({});
  // The listener is added once and reads mBannerClick at the moment of the tap, so
  // SetBannerVisible can change the callback without touching the button.
  banner->gameObject()->AddComponent<engine::Button>()->onClick().AddListener([this] {
    if (mBannerClick) mBannerClick();
  });
  mBannerLabel = AddText(banner->gameObject(), "AdvertBannerLabel", kBannerFontSize, {600.f, kBannerHeight}, {},
                         kLabelColor);
  mBanner = banner->gameObject();
  mBanner->SetActive(false);

  engine::Image* panel = UiFactory::CreateImage(root, kPanelName, {}, kPanelColor);
  Stretch(panel->gameObject());
  // The whole panel takes touches, so nothing below it can be tapped; a tap on it is a click.
  panel->gameObject()->AddComponent<engine::Button>()->onClick().AddListener([this] {
    if (mShowing && mEvents.clicked) mEvents.clicked();
  });
  mLabel = AddText(panel->gameObject(), "AdvertLabel", kLabelFontSize, kLabelSize, kLabelAt, kLabelColor);
  mCountdown = AddText(panel->gameObject(), kCountdownName, kCountdownFontSize, kCountdownSize, kCountdownAt,
                       Color::White());
  // A child of the panel, so it appears and disappears with it.
  engine::Button* close = UiFactory::CreateButton(panel->gameObject(), kCloseName, kCloseSize, kCloseColor, "",
                                                  kCloseFontSize);
  close->gameObject()->GetComponent<engine::RectTransform>()->SetAnchoredPosition(kCloseAt);
  if (GameObject* caption = close->gameObject()->Find("Label")) mCloseLabel = caption->GetComponent<engine::Text>();
  close->onClick().AddListener([this] { Close(); });
  mPanel = panel->gameObject();
  mPanel->SetActive(false);

  ApplyTexts();
}

void AdvertScreen::ApplyTexts() {
  TextLocalizer::Apply(mLabel.get(), LanguageKey::ADS_LABEL);
  TextLocalizer::Apply(mCloseLabel.get(), LanguageKey::ADS_CLOSE);
  TextLocalizer::Apply(mBannerLabel.get(), LanguageKey::ADS_LABEL);
}

bool AdvertScreen::Show(Kind kind, double seconds, Events events) {
  // Checked before anything is stored, so a refused call leaves the running advert's events and
  // end time intact.
  if (mShowing) return false;
  mKind = kind;
  mEvents = std::move(events);
  mShowing = true;
  mCompleted = false;
  // An absolute end time, not a counter reduced per frame, so slow or skipped frames do not
  // lengthen the advert.
  mEndsAt = world().time().realtimeSinceStartup + seconds;
  // SecondsLeft is never negative, so -1 matches no value and forces ShowCountdown to write the
  // first text, even if the previous advert stopped on the same number.
  mShownSeconds = -1;
  // The texts follow the language of the moment the advert shows.
  ApplyTexts();
  if (GameObject* panel = mPanel.get()) panel->SetActive(true);
  ShowCountdown();
  return true;
}

int AdvertScreen::SecondsLeft() const {
  if (!mShowing) return 0;
  const double left = mEndsAt - world().time().realtimeSinceStartup;
  // Rounded up, so 4.2 s left reads 5 and 0.1 s left reads 1; 0 appears only when the time is
  // really up.
  return left > 0.0 ? static_cast<int>(std::ceil(left)) : 0;
}

void AdvertScreen::Update() {
  if (!mShowing) return;
  ShowCountdown();
  if (mCompleted || SecondsLeft() > 0) return;
  // Set before the callback runs, so that a callback which closes the advert, and so enters Update
  // again through Close, does not report completion twice.
  mCompleted = true;
  if (mEvents.completed) mEvents.completed();
}

void AdvertScreen::ShowCountdown() {
  const int left = SecondsLeft();
  // Update calls this each frame, but the text is looked up and set only when the whole second
  // changes. The final text is likewise written once, when the value reaches 0.
  if (left == mShownSeconds) return;
  mShownSeconds = left;
  const bool rewarded = mKind == Kind::RewardedVideo;
  if (left > 0) ShowNumberText(mCountdown.get(), rewarded ? LanguageKey::ADS_REWARDIN : LanguageKey::ADS_ENDSIN, left);
  else TextLocalizer::Apply(mCountdown.get(), rewarded ? LanguageKey::ADS_REWARDEARNED : LanguageKey::ADS_ENDED);
}

void AdvertScreen::Close() {
  // A second close finds no advert showing and reports nothing.
  if (!mShowing) return;
  // The countdown may have ended since the last frame: the advert ran its length before the close.
  Update();
  // The state is cleared and the events moved out before closed runs, so that callback may call
  // Show for the next advert without having its new events overwritten here.
  mShowing = false;
  if (GameObject* panel = mPanel.get()) panel->SetActive(false);
  Events events = std::exchange(mEvents, {});
  if (events.closed) events.closed();
}

void AdvertScreen::SetBannerVisible(bool visible, std::function<void()> onClick) {
  // The callback is replaced even when the visibility stays the same, and hiding drops it along
  // with whatever it captured.
  mBannerClick = visible ? std::move(onClick) : nullptr;
  GameObject* banner = mBanner.get();
  // Without a change of visibility the function stops here, so the game root is not told the same
  // state twice.
  if (!banner || banner->activeSelf() == visible) return;
  if (visible) ApplyTexts();
  banner->SetActive(visible);
  TellBannerHeight(visible);
}

bool AdvertScreen::IsBannerVisible() const {
  const GameObject* banner = mBanner.get();
  return banner && banner->activeSelf();
}

void AdvertScreen::TellBannerHeight(bool visible) {
  // With no such object in the world, the message is skipped and not kept for later.
  if (!world().Find(kGameRoot)) return;
  if (!visible) {
    world().PostMessage(kGameRoot, "OnBannerHide", "");
    return;
  }
  const engine::Canvas* canvas = mCanvas.get();
  // Converts canvas units to screen pixels: at a scale factor of 0.5 the 156 units become 78, sent
  // as the text "78". Without a canvas the factor is taken as 1.
  const float pixels = kBannerHeight * (canvas ? canvas->scaleFactor() : 1.f);
  world().PostMessage(kGameRoot, "OnBannerShow", std::to_string(static_cast<int>(std::lround(pixels))));
}

void AdvertScreen::After(double seconds, std::function<void()> fn) { StartRoutine(Delay(seconds, std::move(fn))); }

// Both parameters are taken by value, so they live in the routine while it waits and the caller's
// copies may go.
engine::Routine AdvertScreen::Delay(double seconds, std::function<void()> fn) {
  co_await engine::WaitForSecondsRealtime(seconds);
  if (fn) fn();
}

}  // namespace bubble
