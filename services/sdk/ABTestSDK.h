#pragma once
// The maker's A/B-test SDK as the game calls it: a closed native component reached through the
// Java bridge. A fetch is answered later by a message to a named engine object with one text
// argument ("1" for success); the values of the last successful fetch are then read key by key.
//
// The native side is not on this platform: LocalABTestSDK, the stand-in used here, makes each
// call through the Java contract (CompanySDKInterfaces::ABTest), which records it, and answers
// from the local file of LocalRemoteValues; tests install their own. Shared() owns the installed SDK. Main thread only.

#include <memory>
#include <string>
#include <vector>

namespace bubble {

class ABTestSDK {
 public:
  /// The SDK the game calls: a LocalABTestSDK made on first use unless one was installed.
  static ABTestSDK& Shared();
  /// Replaces the shared SDK now; null brings back a LocalABTestSDK on the next use.
  static void Install(std::unique_ptr<ABTestSDK> sdk);

  virtual ~ABTestSDK() = default;

  /// Starts the SDK with the product id and the second id of the A/B start.
  virtual void init(int cid, int cid2) = 0;
  /// Asks for the values of the tests `sids`; the answer comes later as the message
  /// `callbackMethod` to the object `callbackObject`.
  virtual void fectch(const std::string& callbackObject, const std::string& callbackMethod,
                      const std::vector<int>& sids, int userType, const std::string& channel) = 0;
  /// Whether the last successful fetch sent the key.
  virtual bool containsKey(const std::string& key) = 0;
  /// The key's text in the last successful fetch.
  virtual std::string getStringCfgValue(const std::string& key) = 0;
};

}  // namespace bubble
