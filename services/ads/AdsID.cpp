/*
 * Loads the advert key and unit ids from a JSON resource into static strings. LoadSettings passes
 * each entry through ReadEntry, which assigns a target only after checking the form, so a partial
 * failure leaves a mix of new and earlier values and returns false. The test units stay in
 * file-local strings until TestAdsID copies them over the default set, so a load has to come
 * first.
 */
#include "services/ads/AdsID.h"

#include <algorithm>
#include <exception>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/Log.h"
#include "engine/Resources.h"

namespace bubble {
namespace {

constexpr std::size_t kUnitIdLength = 16;

bool IsSdkKey(const std::string& text) {
  return std::all_of(text.begin(), text.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-';
  });
}

// Reads one entry of `group` ("" for the top level) into `out` when it has the form.
bool ReadEntry(const nlohmann::json& group, std::string_view groupName, const char* name, bool isKey,
               std::string& out) {
  auto it = group.find(name);
  const bool text = it != group.end() && it->is_string();
  const std::string value = text ? it->get<std::string>() : std::string();
  if (!text || (isKey ? !IsSdkKey(value) : !AdsID::IsUnitId(value))) {
    // Logs only the entry's name, never its value, because the entry may be the SDK key.
    engine::Log::Error("Advert settings ", AdsID::kSettingsPath, ": entry ", groupName, groupName.empty() ? "" : ".",
                       name, " is missing or not of its form");
    return false;
  }
  out = value;
  return true;
}

// Set by LoadSettings and read only by TestAdsID; empty until a load succeeds for them.
std::string sTestBanner, sTestInterstitial, sTestRewardVideo;

}  // namespace

bool AdsID::IsUnitId(const std::string& text) {
  return text.size() == kUnitIdLength &&
         std::all_of(text.begin(), text.end(), [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

bool AdsID::LoadSettings() {
  nlohmann::json root;
  try {
    root = engine::Resources::Shared().LoadJson(kSettingsPath);
  } catch (const std::exception& e) {
    engine::Log::Error("Advert settings ", kSettingsPath, " could not be read: ", e.what());
    return false;
  }
  // Stops here with one message, where going on would report each of the ten entries as missing.
  if (!root.is_object()) {
    engine::Log::Error("Advert settings ", kSettingsPath, " is not a JSON object");
    return false;
  }
  bool ok = ReadEntry(root, "", "AdsAppID", true, AdsAppID);
  // Unlike &&, &= still evaluates the right side after a failure, so every entry is tried and each
  // bad one is logged in the same run.
  ok &= ReadEntry(root, "", "AdsBannerID", false, AdsBannerID);
  ok &= ReadEntry(root, "", "AdsInterstitialID", false, AdsInterstitialID);
  ok &= ReadEntry(root, "", "AdsRewardVideoID", false, AdsRewardVideoID);
  // Static because the lambda below returns a reference to it. An absent group then reads as an
  // empty object, and its three entries are each reported.
  static const nlohmann::json kNone = nlohmann::json::object();
  const auto group = [&root](const char* name) -> const nlohmann::json& {
    auto it = root.find(name);
    return it != root.end() && it->is_object() ? *it : kNone;
  };
  ok &= ReadEntry(group("Zirude"), "Zirude", "AdsBannerID", false, Zirude::AdsBannerID);
  ok &= ReadEntry(group("Zirude"), "Zirude", "AdsInterstitialID", false, Zirude::AdsInterstitialID);
  ok &= ReadEntry(group("Zirude"), "Zirude", "AdsRewardVideoID", false, Zirude::AdsRewardVideoID);
  ok &= ReadEntry(group("Test"), "Test", "AdsBannerID", false, sTestBanner);
  ok &= ReadEntry(group("Test"), "Test", "AdsInterstitialID", false, sTestInterstitial);
  ok &= ReadEntry(group("Test"), "Test", "AdsRewardVideoID", false, sTestRewardVideo);
  return ok;
}

// Overwrites the default ids in place; another LoadSettings brings the configured ones back. The
// Zirude set is left as it is.
void AdsID::TestAdsID() {
  AdsBannerID = sTestBanner;
  AdsInterstitialID = sTestInterstitial;
  AdsRewardVideoID = sTestRewardVideo;
}

}  // namespace bubble
