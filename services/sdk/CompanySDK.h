#pragma once
// The maker's statistics session: the new-user flag of this installation and the app-start
// record (protocol 19), uploaded when the SDK starts and again every eight hours of play.
//
// Ownership: a component on its own object "CompanySDK", made on first use of Instance and kept
// across scene loads (without a running world, tools and plain tests get one on no object, which
// uploads but runs no loop). Its values are written directly into the settings store, not through
// Prefs, so no Prefs listener runs. Main thread only.

#include <cstdint>
#include <string>

#include "engine/Component.h"

namespace bubble {

class CompanySDK : public engine::Component {
 public:
  static constexpr const char* kObjectName = "CompanySDK";
  static constexpr const char* kKeyIsNewUser = "CompanySDK.IsNewUser";
  static constexpr const char* kKeyLastUpload19Time = "CompanySDK.LastUpload19Time";
  /// The loop's first check and its period, in seconds of play.
  static constexpr double kFirstCheckSeconds = 16.0;
  static constexpr double kCheckPeriodSeconds = 60.0;
  /// The record is uploaded again once more than this many seconds passed since the last one.
  static constexpr std::int64_t kUploadIntervalSeconds = 8 * 3600;

  static CompanySDK& Instance();

  /// Settles the new-user flag, uploads the app-start record at once and starts the upload loop.
  /// Called once per run; a second call is logged and ignored.
  void Init(bool isOldUserWithoutCompanySDK);
  /// Uploads the app-start record and stores its time.
  void Upload19Statistics();
  /// The loop's step: uploads when more than eight hours passed since the last upload.
  void CheckUpload19();

  bool IsNewUser = true;
  bool IsOldUserWithoutCompanySDK = false;
  const std::string Channel = "200";

  ~CompanySDK() override;

 private:
  engine::Routine Upload19Loop();
  /// Now in whole seconds of UTC, as the stored times are kept.
  static std::int32_t NowSeconds();

  bool initialised_ = false;
  static inline CompanySDK* instance_ = nullptr;
};

}  // namespace bubble
