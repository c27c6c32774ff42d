/*
 * Simulates an advert network on one AdvertScreen, which supplies the timers, the panels and the
 * banner strip. Each unit id moves from None through Loading to Ready, and a successful
 * full-screen show sets it back to None, so it must be loaded again; a banner stays Ready.
 * InitializeSdk resets units and timings but keeps the subscribed callbacks. Timers and taps call
 * back into this object, so the screen must not outlive it.
 */
#include "services/ads/LocalAdsSDK.h"

#include <exception>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/World.h"
#include "services/ads/AdsID.h"
#include "services/ads/AdvertScreen.h"

namespace bubble {
namespace {

constexpr const char* kStandInSettings = "standIn";
constexpr const char* kRewardLabel = "reward";
constexpr int kRewardAmount = 1;
// Timings outside this range are refused: an advert of hours, or one that never loads.
constexpr double kMaxSeconds = 600.0;

// An absent or refused entry leaves `out` as it was, which here is the default: 0 and 600 are
// accepted, while 601 is logged and the default stays.
void ReadSeconds(const nlohmann::json& group, const char* name, double& out) {
  auto it = group.find(name);
  if (it == group.end()) return;
  if (!it->is_number() || it->get<double>() < 0.0 || it->get<double>() > kMaxSeconds) {
    engine::Log::Error("Advert settings ", AdsID::kSettingsPath, ": ", kStandInSettings, ".", name,
                       " is no number of seconds from 0 to ", kMaxSeconds, "; ", out, " is used");
    return;
  }
  out = it->get<double>();
}

}  // namespace

LocalAdsSDK::~LocalAdsSDK() {
  // The screen's timers would call into this SDK.
  if (AdvertScreen* screen = mScreen.get()) screen->world().Destroy(screen->gameObject());
}

void LocalAdsSDK::ReadSettings() {
  // Starting from the defaults keeps a repeated initialisation from carrying over timings that the
  // settings no longer name.
  mSettings = Settings{};
  try {
    const nlohmann::json& root = engine::Resources::Shared().LoadJson(AdsID::kSettingsPath);
    auto group = root.find(kStandInSettings);
    if (group == root.end() || !group->is_object()) return;
    ReadSeconds(*group, "loadSeconds", mSettings.loadSeconds);
    ReadSeconds(*group, "interstitialSeconds", mSettings.interstitialSeconds);
    ReadSeconds(*group, "rewardedSeconds", mSettings.rewardedSeconds);
  } catch (const std::exception& e) {
    engine::Log::Warning("Advert stand-in: no settings (", e.what(), "); the default timings are used");
  }
}

void LocalAdsSDK::InitializeSdk() {
  ReadSettings();
  mUnits.clear();
  mBannerUnit.clear();
  // Load timers run on the screen, so one left alive could mark a unit Ready in the map just
  // cleared.
  if (AdvertScreen* screen = mScreen.get()) screen->world().Destroy(screen->gameObject());
  mScreen.reset();
}

AdvertScreen* LocalAdsSDK::Screen() {
  if (AdvertScreen* screen = mScreen.get()) return screen;
  engine::World* world = engine::World::Current();
  if (!world) return nullptr;
  mScreen = AdvertScreen::Create(*world);
  return mScreen.get();
}

void LocalAdsSDK::Load(const std::string& unit, Kind kind) {
  // An unknown unit is inserted with the enum's zero value, so None has to remain the first
  // enumerator.
  if (mUnits[unit] != UnitState::None) return;  // loading or loaded already
  AdvertScreen* screen = Screen();
  // Leaving before the state changes keeps the unit at None, so a later request can try again once
  // a world exists.
  if (!screen) return;
  mUnits[unit] = UnitState::Loading;
  screen->After(mSettings.loadSeconds, [this, unit, kind] {
    // Ready is set before the report, so a callback that shows the advert at once finds it loaded.
    mUnits[unit] = UnitState::Ready;
    ReportLoaded(unit, kind);
  });
}

void LocalAdsSDK::ReportLoaded(const std::string& unit, Kind kind) {
  const UnitCallback& loaded = kind == Kind::Banner         ? mBannerCallbacks.loaded
                               : kind == Kind::Interstitial ? mInterstitial.loaded
                                                            : mRewarded.loaded;
  if (loaded) loaded(unit);
}

void LocalAdsSDK::CreateBanner(const std::string& unit, BannerPosition /*position: only the bottom centre*/) {
  mBannerUnit = unit;
  Load(unit, Kind::Banner);
}

void LocalAdsSDK::ShowBanner(const std::string& unit) {
  AdvertScreen* screen = Screen();
  if (!screen || unit != mBannerUnit || mUnits[unit] != UnitState::Ready) return;
  screen->SetBannerVisible(true, [this, unit] {
    if (mBannerCallbacks.clicked) mBannerCallbacks.clicked(unit);
  });
}

void LocalAdsSDK::HideBanner(const std::string& unit) {
  // Reads the handle directly, since Screen() could create a screen merely to hide a strip on it.
  if (AdvertScreen* screen = mScreen.get(); screen && unit == mBannerUnit) screen->SetBannerVisible(false);
}

void LocalAdsSDK::LoadInterstitial(const std::string& unit) { Load(unit, Kind::Interstitial); }

void LocalAdsSDK::LoadRewardedAd(const std::string& unit) { Load(unit, Kind::RewardedVideo); }

void LocalAdsSDK::ShowInterstitial(const std::string& unit) {
  AdvertScreen* screen = Screen();
  AdvertScreen::Events events;
  events.closed = [this, unit] {
    if (mInterstitial.hidden) mInterstitial.hidden(unit);
  };
  events.clicked = [this, unit] {
    if (mInterstitial.clicked) mInterstitial.clicked(unit);
  };
  // The tests run left to right, so Show is tried only for a Ready unit. A refused Show leaves the
  // unit Ready, and it can be shown later without another load.
  if (!screen || mUnits[unit] != UnitState::Ready ||
      !screen->Show(AdvertScreen::Kind::Interstitial, mSettings.interstitialSeconds, std::move(events))) {
    if (mInterstitial.displayFailed) mInterstitial.displayFailed(unit, kNotReadyCode);
    return;
  }
  mUnits[unit] = UnitState::None;
}

void LocalAdsSDK::ShowRewardedAd(const std::string& unit) {
  AdvertScreen* screen = Screen();
  AdvertScreen::Events events;
  events.completed = [this, unit] {
    if (mRewarded.receivedReward) mRewarded.receivedReward(unit, kRewardLabel, kRewardAmount);
  };
  events.closed = [this, unit] {
    if (mRewarded.hidden) mRewarded.hidden(unit);
  };
  events.clicked = [this, unit] {
    if (mRewarded.clicked) mRewarded.clicked(unit);
  };
  if (!screen || mUnits[unit] != UnitState::Ready ||
      !screen->Show(AdvertScreen::Kind::RewardedVideo, mSettings.rewardedSeconds, std::move(events))) {
    if (mRewarded.displayFailed) mRewarded.displayFailed(unit, kNotReadyCode);
    return;
  }
  // Set before the displayed report, so a callback that requests the next video isn't turned away
  // by Load as already loaded.
  mUnits[unit] = UnitState::None;
  if (mRewarded.displayed) mRewarded.displayed(unit);
}

}  // namespace bubble
