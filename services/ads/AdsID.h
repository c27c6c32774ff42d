#pragma once
// The advert mediation SDK key and the advert unit ids: the default set, the set of the "zirude"
// install channel and a set of test units. They are account settings of the build, read from
// "Config/ads" by LoadSettings; an entry that is missing or not of its form (the key: letters,
// digits and hyphens; a unit id: 16 lower-case hexadecimal digits) is logged and keeps what it
// held. The key is never logged. Main thread only.

#include <string>

namespace bubble {

class AdsID {
 public:
  static constexpr const char* kSettingsPath = "Config/ads";

  static inline std::string AdsAppID;
  static inline std::string AdsBannerID;
  static inline std::string AdsInterstitialID;
  static inline std::string AdsRewardVideoID;

  /// The unit ids of the "zirude" install channel, copied over the defaults for that channel.
  struct Zirude {
    static inline std::string AdsBannerID;
    static inline std::string AdsInterstitialID;
    static inline std::string AdsRewardVideoID;
  };

  /// Reads the settings file (the default and zirude sets). True when every entry was read.
  static bool LoadSettings();
  /// Replaces the three unit ids by the test units (same SDK key). Never called in a release.
  static void TestAdsID();
  /// Whether a text has the form of a unit id.
  static bool IsUnitId(const std::string& text);
};

}  // namespace bubble
