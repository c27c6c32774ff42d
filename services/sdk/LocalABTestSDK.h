#pragma once
// The stand-in of the maker's A/B-test SDK: each call is made through the Java contract as the
// real one would be (the bridge records it; its answers are ignored); a fetch reads the "abtest" section of the local file
// (LocalRemoteValues) and answers at the start of the next frame by the message it was given:
// "1" with the file's values, "0" when there is no file or it cannot be used (the values of the
// last success stay).

#include <map>
#include <string>
#include <vector>

#include "services/sdk/ABTestSDK.h"

namespace bubble {

class LocalABTestSDK : public ABTestSDK {
 public:
  void init(int cid, int cid2) override;
  void fectch(const std::string& callbackObject, const std::string& callbackMethod, const std::vector<int>& sids,
              int userType, const std::string& channel) override;
  bool containsKey(const std::string& key) override;
  std::string getStringCfgValue(const std::string& key) override;

 private:
  std::map<std::string, std::string> mValues;
};

}  // namespace bubble
